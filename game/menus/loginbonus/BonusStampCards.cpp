/*
 * Runs the stamp card layouts: it fills a grid of reward cells, stamps today's, shows the dialogs
 * of today's and the next reward, and closes on request. SetData prepares the cells, then Update
 * is called once a frame and moves the step on. Loading the banner and playing the top animations
 * are coroutines that set the step themselves when they finish. The monthly and comeback cards
 * reuse this sequence and override which campaigns fit, which cell is today's or how the stamp is
 * placed.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Costume.h"
#include "game/menus/loginbonus/BonusLayouts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using BonusItem = MenuBonusCtrl::BonusItem;
using BonusStampCard = MenuBonusCtrl::BonusStampCard;
using IconState = BonusItem::IconState;
using Step = BonusStampCard::Step;
using GameDefine::EPresentType;

const AnimatorName TopAnimOpen = "Open";
const AnimatorName TopAnimClose = "Close";
const AnimatorName StampState = "Login_Get_Stamp";
constexpr std::string_view CellsPath = "anim_LoginBonus/Dialog_LoginBonus/Contents";
// From this many rewards on, a month's card names its last one.
constexpr int MonthlyNoteRewards = 21;

// Every cell after tomorrow's waits, as tomorrow's does.
IconState StateOf(int index, int days, IconState previous)
{
    // The index counts from 0 and days from 1. On day 3, indexes 0 and 1 are Get, 2 is NowGet, 3
    // is Next, and index 4 takes over the Next of the cell before it. When days exceeds the number
    // of cells, they all come out as Get.
    if (index + 1 < days)
        return IconState::Get;
    if (index + 1 == days)
        return IconState::NowGet;
    if (index == days)
        return IconState::Next;
    return previous;
}

bool AllAtTheirEnd(const std::vector<Ref<Animator>>& animators)
{
    // A missing animator counts as finished, so it cannot hold up the wait in PlayTops. An empty
    // list is finished at once.
    return std::ranges::all_of(animators, [](const Ref<Animator>& animator) {
        return !animator || WaitForAnimatorBase::IsCurrentAnimPlayEnd(animator);
    });
}

std::string RewardName(const UserPresentData& present)
{
    std::string name = GameManager::GetAttachmentItemName(present.PresentType(), present.PresentContent());
    // Support cards get their rarity appended, so a rarity of 3 turns the name into "name ☆3".
    if (present.PresentType() == EPresentType::SupportCard)
        name += " ☆" + std::to_string(GameManager::GetMasterSack().Get_RarityData_ByMasterID(present.PresentContent(),
                                                                                             present.PresentType()));
    return name;
}

} // namespace

// A cell

BonusItem::BonusItem(Ref<GameObject> top)
    : topGO(std::move(top)), icon(topGO->Find<UIIconLoader>("UI_Icon_Loader")),
      imgFrame(topGO->Find<ImageAssetController>("Image_Frame")),
      textNum(topGO->Find<TextController>("Image_RewardNoBG/Item_Num")), imgGet(topGO->Find("Image_Shadow")),
      imgNo(topGO->Find("Image_No")), imgEquip(topGO->Find<ImageAssetController>("Image_MiniChara"))
{
    // The mini character is optional in a cell. It starts hidden and is shown by SetData for
    // accessories, which is why its uses are guarded.
    if (imgEquip)
        imgEquip->GetGameObject()->SetActive(false);
}

// Must run before SetState, which tints the images gathered here.
void BonusItem::SetData(const UserBonusDetail& detail)
{
    const UserPresentData& present = *detail.presentData;
    icon->CreateIcon_ByPresentData(detail.presentData);
    icon->SetHitEnable(false);
    // Gathered after the icon has been created for this present, so that the list matches what the
    // cell now shows.
    imgColorList = ImagesOf(icon);
    SetFrame(0);
    icon->InitColorChange();
    textNum->SetText(std::to_string(present.PresentNum()));
    imgGet->SetActive(true);
    // The shade's object stays active and its Image component alone is switched, here off and
    // later by SetState.
    imgGet->GetComponent<Image>()->SetEnabled(false);
    if (imgEquip && present.PresentType() == EPresentType::Accessory)
        ShowMiniChara(present.PresentContent());
}

void BonusItem::ShowMiniChara(const std::string& accessoryID) const
{
    const auto accessory = GameManager::GetMasterData_Accessory(accessoryID);
    // An accessory without master data leaves the mini character hidden; the rest of the cell is
    // unaffected.
    if (!accessory)
        return;
    const std::string image = UIDefine::CreateAccessoryIconMiniCharaImageID(accessory->CharacterMasterID());
    imgEquip->GetGameObject()->SetActive(true);
    imgEquip->LoadImage(UIDefine::CreateAccessoryIconBundleName(image), image);
}

void BonusItem::SetFrame(int index) const
{
    imgFrame->SetImage(index);
}

void BonusItem::SetState(IconState newState)
{
    state = newState;
    // Only rewards of earlier days are shaded. Today's cell, NowGet, keeps the open tint, since
    // the stamp is what marks it.
    const bool isGot = state == IconState::Get;
    imgGet->GetComponent<Image>()->SetEnabled(isGot);
    Tint(imgColorList, isGot ? BonusGotTint : BonusOpenTint);
}

// Releases the image that ShowMiniChara may have loaded; called through DisposeCells once the card
// has closed.
void BonusItem::Dispose() const
{
    if (imgEquip)
        imgEquip->UnLoadImage();
}

// The cards

BonusStampCard::BonusStampCard(Ref<GameObject> top) : BonusTypeBase(std::move(top))
{
    for (const char* path : {"anim_WebView", "anim_LoginBonus", "anim_Login_Buttonset"})
        topAnimList.push_back(topGO->Find<Animator>(path));
    stampAnim = topGO->Find<Animator>("anim_LoginBonus/anim_Get_Stamp");
    imgCtrl = topGO->Find<ImageController>("anim_WebView/WebView");
    // Cells are taken in the order of the children, and cell i stands for day i + 1, so reordering
    // the children in the layout reorders the days.
    for (const Ref<GameObject>& cell : topGO->Find(CellsPath)->Children())
        bonusItemList.emplace_back(cell);
    btnClose = topGO->Find<ButtonController>("anim_Login_Buttonset/ButtonClose");
    btnClose->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
    btnClose->SetPushCallback([this](auto&&...) { OnClose(); });
}

// Needs at least CellCount() rewards, as the loop reads one for each cell without checking.
// BonusMonthly and BonusComeback make sure of that in Fits.
void BonusStampCard::SetData(const UserBonusData& bonus, MenuBonusCtrl& menu)
{
    BonusTypeBase::SetData(bonus, menu);
    step = Step::InitLoad_Ready;
    for (const Ref<Animator>& animator : topAnimList)
        animator->SetEnabled(true);
    // Carried from cell to cell, because StateOf hands the previous state on to the cells after
    // tomorrow's.
    IconState state = IconState::None;
    for (int index = 0; index < CellCount(); ++index) {
        const UserBonusDetail& detail = bonus.bonusDetailList[index];
        bonusItemList[index].SetData(detail);
        bonusItemList[index].SetFrame(detail.frameType);
        state = StateOf(index, bonus.days, state);
        bonusItemList[index].SetState(state);
    }
    // This is a pointer into bonusItemList, so the list must not grow or be rebuilt while a card
    // is shown.
    toDayItem = ChooseTodayItem();
    // The close button stays off until StepWait turns it on, after the dialogs.
    btnClose->SetEnable(false);
    isTap = false;
}

MenuBonusCtrl::BonusItem* BonusStampCard::ChooseTodayItem()
{
    // Days() must lie between 1 and CellCount() here. A card that accepts later days has to
    // override this, as BonusMonthly does.
    return &bonusItemList[Days() - 1];
}

void BonusStampCard::PlaceStamp(const BonusItem& today) const
{
    stampAnim->GetTransform()->SetPosition(today.Top()->GetTransform()->Position());
}

void BonusStampCard::DisposeCells()
{
    for (const BonusItem& cell : bonusItemList)
        cell.Dispose();
}

// What a press does depends on the step. In Wait it asks for the card to close; in Stamp it plays
// the stamp state from normalized time 1, its end, so that Update finds it finished. In other
// steps it is ignored.
void BonusStampCard::OnClose()
{
    if (step == Step::Wait)
        isTap = true;
    else if (step == Step::Stamp)
        stampAnim->Play(StampState, 0, 1);
}

bool BonusStampCard::Update()
{
    switch (step) {
    case Step::InitLoad_Ready:
        // The step changes before the coroutine starts. Otherwise the next frame could start a
        // second load, or a step set by the coroutine could be overwritten.
        step = Step::InitLoad;
        menuCtrl->Start(LoadBanner());
        break;
    case Step::OpenScene_Ready:
        step = Step::OpenScene;
        // The step to go to afterwards is worked out now and handed to the coroutine, which sets
        // it when the opening has ended.
        menuCtrl->Start(PlayTops(TopAnimOpen, StepAfterOpening()));
        break;
    case Step::Stamp_Ready:
        StepStamp();
        break;
    case Step::Stamp:
        // Both tests are needed: until the animator has entered the stamp state, the state before
        // it may already be at its end and would pass for a finished stamp.
        if (WaitForAnimatorBase::IsEqualHashValue(stampAnim, StampState) &&
            WaitForAnimatorBase::IsCurrentAnimPlayEnd(stampAnim))
            step = Step::ToDay;
        break;
    case Step::ToDay:
        step = Step::ToDay_Dialog;
        isTap = false;
        OpenDialog("今日のボーナス", bonusData.bonusDetailList[Days() - 1], 0);
        break;
    case Step::ToDay_Dialog:
        if (TakeDialogClosed())
            step = Step::Next_Ready;
        break;
    case Step::Next_Ready:
        time = 0;
        // Used as an index, Days() points at tomorrow's reward. With 10 rewards, day 9 shows index
        // 9 as the next one, while day 10 has none left and goes straight to Wait.
        step = Days() < RewardCount() ? Step::Next : Step::Wait;
        break;
    case Step::Next:
        step = Step::Next_Dialog;
        OpenDialog("次のボーナス", bonusData.bonusDetailList[Days()], 1);
        break;
    case Step::Next_Dialog:
        if (TakeDialogClosed())
            step = Step::Wait;
        break;
    case Step::Wait:
        StepWait();
        break;
    case Step::Close_Ready:
        step = Step::Close;
        menuCtrl->Start(PlayTops(TopAnimClose, Step::End));
        break;
    // Reached through PlayTops once the closing animation is over. Returning true lets the menu go
    // on to the next campaign.
    case Step::End:
        return true;
    // InitLoad, OpenScene and Close land here: nothing happens in them until the running coroutine
    // sets the next step.
    default:
        break;
    }
    return false;
}

void BonusStampCard::StepStamp()
{
    // Without a cell for today there is nothing to stamp, and the card goes on to the dialog.
    if (!toDayItem) {
        step = Step::ToDay;
        return;
    }
    // The stamp is moved before its animation is triggered, so that it does not start playing over
    // another cell.
    PlaceStamp(*toDayItem);
    stampAnim->SetTrigger(TopAnimOpen);
    step = Step::Stamp;
}

void BonusStampCard::StepWait()
{
    // Runs each frame while waiting, so the button is switched on just the first time.
    if (!btnClose->IsEnable())
        btnClose->SetEnable(true);
    if (isTap)
        step = Step::Close_Ready;
}

// A banner that does not come leaves the card as it is.
Task BonusStampCard::LoadBanner()
{
    if (bonusData.imageUrl.empty()) {
        co_await NextFrame();
    } else {
        const Outcome<Asset<Sprite>> sprite;
        menuCtrl->Banners().LoadGetSprite(bonusData.imageUrl, sprite.Setter());
        co_await WaitUntil([sprite] { return sprite.IsDone(); });
        if (*sprite) {
            // The image is set first, because the native size is taken from the sprite that is
            // currently set.
            imgCtrl->SetImage(*sprite);
            imgCtrl->SetNativeSize();
        }
    }
    // Reached with or without a banner. If a failed load skipped this, the card would stay in
    // InitLoad and never open.
    step = Step::OpenScene_Ready;
}

Task BonusStampCard::PlayTops(AnimatorName trigger, Step next)
{
    for (const Ref<Animator>& animator : topAnimList)
        animator->SetTrigger(trigger);
    // A trigger takes effect when the animator next updates. Without this frame the old state,
    // already at its end, could be taken for the new animation having finished.
    co_await NextFrame();
    co_await WaitUntil([animators = topAnimList] { return AllAtTheirEnd(animators); });
    // The cells let go of their images before the step becomes End, since Update then reports the
    // card as done and the menu moves on.
    if (next == Step::End)
        DisposeCells();
    step = next;
}

// The month

MenuBonusCtrl::BonusMonthly::BonusMonthly(Ref<GameObject> top) : BonusStampCard(std::move(top))
{
    // PlaceStamp copies a cell's position, which is that of its pivot. Centring the pivot puts the
    // stamp on the middle of the cell.
    for (const BonusItem& cell : bonusItemList)
        cell.Top()->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    // This extra cell sits beside the grid, outside bonusItemList, so it has to be filled and
    // disposed of separately.
    lastItem.emplace(topGO->Find("anim_LoginBonus/Dialog_LoginBonus/Asset_LoginBonusItem_Monthly"));
    textInfo = topGO->Find<TextController>("anim_Login_Buttonset/Login_Text");
    objInfo = topGO->Find("anim_Login_Buttonset/Login_Text_Base");
}

bool MenuBonusCtrl::BonusMonthly::Fits(const UserBonusData& bonus) const
{
    const bool hasEveryCell = std::ssize(bonus.bonusDetailList) >= CellCount();
    // Days up to StampDaysMax get a stamp and so need a cell of their own; later days need none.
    // With 5 cells and a StampDaysMax of 6, say, day 6 would be refused but day 7 would fit.
    const bool isStampedDay = bonus.days <= StampDaysMax;
    return hasEveryCell && bonus.days >= 1 && (!isStampedDay || bonus.days <= CellCount());
}

void MenuBonusCtrl::BonusMonthly::SetData(const UserBonusData& bonus, MenuBonusCtrl& menu)
{
    BonusStampCard::SetData(bonus, menu);
    if (CellCount() > 0) {
        // The separate cell repeats the reward of the grid's last cell, which need not be the last
        // of the campaign.
        const UserBonusDetail& last = bonus.bonusDetailList[CellCount() - 1];
        lastItem->SetData(last);
        lastItem->SetFrame(last.frameType);
        // It is shaded as received once the stamped days are over, and stays open before that.
        lastItem->SetState(bonus.days > StampDaysMax ? BonusItem::IconState::Get : BonusItem::IconState::None);
    }
    ShowNote();
}

void MenuBonusCtrl::BonusMonthly::ShowNote() const
{
    const bool isLong = RewardCount() >= MonthlyNoteRewards;
    textInfo->SetActive(isLong);
    objInfo->SetActive(isLong);
    if (!isLong)
        return;
    // The note names the last reward of the whole campaign. The early return above also guarantees
    // that the list is not empty here.
    const UserPresentData& last = *bonusData.bonusDetailList.back().presentData;
    // The text holds two placeholders: $1 becomes the reward's name and $2 the number of pieces.
    const std::string note = Strings::Replace(MenuText("LOGIN_BONUS_MONTHLY_INFO"), "$1", RewardName(last));
    textInfo->SetText(Strings::Replace(note, "$2", std::to_string(last.PresentNum())));
}

MenuBonusCtrl::BonusStampCard::Step MenuBonusCtrl::BonusMonthly::StepAfterOpening() const
{
    if (Days() <= StampDaysMax)
        return Step::Stamp_Ready;
    // Past the stamped days the stamp is skipped. With 24 rewards, day 24 reads index 23 and opens
    // its dialog, while day 25 has no reward and goes straight to Wait.
    return Days() - 1 < RewardCount() ? Step::ToDay : Step::Wait;
}

MenuBonusCtrl::BonusItem* MenuBonusCtrl::BonusMonthly::ChooseTodayItem()
{
    // Days past StampDaysMax may have no cell, so they yield null instead of an index beyond the
    // grid.
    return Days() <= StampDaysMax ? &bonusItemList[Days() - 1] : nullptr;
}

void MenuBonusCtrl::BonusMonthly::DisposeCells()
{
    BonusStampCard::DisposeCells();
    lastItem->Dispose();
}

// Coming back

bool MenuBonusCtrl::BonusComeback::Fits(const UserBonusData& bonus) const
{
    // Unlike the monthly card, this one takes no day beyond its cells: with 7 cells, day 8 is
    // refused.
    return std::ssize(bonus.bonusDetailList) >= CellCount() && bonus.days >= 1 && bonus.days <= CellCount();
}

void MenuBonusCtrl::BonusComeback::PlaceStamp(const BonusItem& today) const
{
    BonusStampCard::PlaceStamp(today);
    // The stamp also takes over the cell's scale, so that it matches cells that are drawn larger
    // or smaller.
    stampAnim->GetTransform()->SetLocalScale(today.Top()->GetTransform()->LocalScale());
}

} // namespace VQX::Menu
