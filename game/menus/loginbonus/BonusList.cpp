/*
 * Runs the seven-day login-bonus layout as a state machine, along with the helpers and the base
 * that the layouts share. SetData fills the cells and sets the first step; Update then advances by
 * at most one step per call until it returns true. Input arrives from outside that loop: OnTap
 * leaves a flag and a closed reward dialog leaves an outcome, and Update consumes each of them
 * once. Today's dialog comes first, then tomorrow's if there is a next reward.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/menus/loginbonus/BonusLayouts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageWidget.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using BonusList = MenuBonusCtrl::BonusList;
using IconState = BonusList::BonusItem::IconState;
using Step = BonusList::Step;

constexpr std::string_view BackgroundPath = "anim_main/Asset_DiaLogBG";
constexpr std::string_view CellsPath = "Dialog_Widget/Dialog_LoginBonus/Contents";
const AnimatorName GetState = "CMN_DIALOG_OPEN_001";

std::string CellName(int index)
{
    // The first cell has no number: index 0 gives "Asset_BonusItem", index 3 gives
    // "Asset_BonusItem (3)".
    return index == 0 ? "Asset_BonusItem" : "Asset_BonusItem (" + std::to_string(index) + ")";
}

std::string DayText(int days)
{
    return std::to_string(days) + "日目";
}

} // namespace

// The base of the layouts

void MenuBonusCtrl::BonusTypeBase::SetData(const UserBonusData& bonus, MenuBonusCtrl& menu)
{
    bonusData = bonus;
    menuCtrl = &menu;
    // Drops an answer left over from the campaign shown before.
    dialogClosed.Reset();
}

void MenuBonusCtrl::BonusTypeBase::SetActive(bool isActive) const
{
    topGO->SetActive(isActive);
}

void MenuBonusCtrl::BonusTypeBase::OpenDialog(const std::string& title, const UserBonusDetail& detail, int voice)
{
    // Cleared before the dialog starts, so that the coming wait cannot end on the answer of an
    // earlier dialog.
    dialogClosed.Reset();
    menuCtrl->Start(menuCtrl->_ShowDialog(title, detail, dialogClosed.SetterOf(true)));
    menuCtrl->PlayVoice(voice);
}

bool MenuBonusCtrl::BonusTypeBase::TakeDialogClosed()
{
    if (!dialogClosed)
        return false;
    // Taking the answer clears it, so one closed dialog moves the layout on only once.
    dialogClosed.Reset();
    return true;
}

std::vector<Ref<ImageWidget>> ImagesOf(const Ref<UIIconLoader>& icon)
{
    return icon->GetGameObject()->GetComponentsInChildren<ImageWidget>();
}

void Tint(const std::vector<Ref<ImageWidget>>& images, Color color)
{
    for (const Ref<ImageWidget>& image : images) {
        if (image)
            image->SetColor(color);
    }
}

// A day of the list

BonusList::BonusItem::BonusItem(Ref<GameObject> top) : topGO(std::move(top))
{
    const Ref<GameObject> get = topGO->Find("anim_Get");
    topAnimator = get->GetComponent<Animator>();
    icon = get->Find<UIIconLoader>("UI_Icon_Loader");
    brinkAnimator = get->Find<Animator>("anim_brink_SelectFrame");
    textNum = get->Find<TextController>("Image_RewardNoBG/Item_Num");
    textDay = get->Find<TextController>("Text_Days");
    imgGet = get->Find("Icon_Get");
    // Both animators stay off until SetState needs them.
    topAnimator->SetEnabled(false);
    if (const Ref<ImageWidget> image = get->GetComponent<ImageWidget>())
        image->SetEnable(false);
    brinkAnimator->SetEnabled(false);
}

void BonusList::BonusItem::SetData(const UserBonusDetail& detail)
{
    icon->CreateIcon_ByPresentData(detail.presentData);
    // A tap anywhere on the dialog is the player's answer.
    icon->SetHitEnable(false);
    // Gathered after the icon is created for this reward, because SetState tints the pictures in
    // this list. SetData therefore has to run before SetState.
    imgColorList = ImagesOf(icon);
    icon->InitColorChange();
    textDay->SetText(DayText(detail.days));
    textNum->SetText(std::to_string(detail.presentData->PresentNum()));
    imgGet->SetActive(false);
}

void BonusList::BonusItem::SetState(IconState newState)
{
    state = newState;
    const Ref<GameObject> frame = brinkAnimator->GetGameObject();
    switch (state) {
    case IconState::NowGet:
        frame->SetActive(true);
        // The constructor left this animator off, so it is enabled before the state is played.
        topAnimator->SetEnabled(true);
        topAnimator->Play(GetState, 0, 0);
        imgGet->SetActive(true);
        Tint(imgColorList, BonusGotTint);
        break;
    case IconState::Get:
        imgGet->SetActive(true);
        frame->SetActive(false);
        Tint(imgColorList, BonusGotTint);
        break;
    case IconState::Next:
        frame->SetActive(true);
        brinkAnimator->SetEnabled(true);
        imgGet->SetActive(false);
        Tint(imgColorList, BonusOpenTint);
        break;
    case IconState::None:
        frame->SetActive(false);
        brinkAnimator->SetEnabled(false);
        imgGet->SetActive(false);
        Tint(imgColorList, BonusOpenTint);
        break;
    }
}

// The list

BonusList::BonusList(Ref<GameObject> top) : BonusTypeBase(std::move(top))
{
    dialogGO = topGO->Find("anim_main");
    const Ref<GameObject> background = topGO->Find(BackgroundPath);
    btnCtrl = background->GetComponent<ButtonController>();
    // The callback holds a plain pointer to this layout, so the layout must stay at its address
    // for as long as the button can call it.
    btnCtrl->SetPushCallback([this](auto&&...) { OnTap(); });
    textTitle = background->Find<TextController>("Asset_Base/Text_Dialog_Title");
    textHead = background->Find<TextController>("Asset_TitleLabel/Text_Dialog_Title");
    tapInfoGO = background->Find("anim_brink");
    const Ref<GameObject> cells = background->Find(CellsPath);
    for (int index = 0; index < BonusDays; ++index)
        itemList.emplace_back(cells->Find(CellName(index)));
}

bool BonusList::Fits(const UserBonusData& bonus) const
{
    // SetData reads rewards 0 to 6 and Update reads days - 1, so a campaign needs at least seven
    // rewards and a day from 1 to 7. Neither method checks this again.
    return std::ssize(bonus.bonusDetailList) >= BonusDays && bonus.days >= 1 && bonus.days <= BonusDays;
}

void BonusList::SetData(const UserBonusData& bonus, MenuBonusCtrl& menu)
{
    BonusTypeBase::SetData(bonus, menu);
    textTitle->SetText(bonus.bonusName);
    textHead->SetText(DayText(bonus.days));
    for (int index = 0; index < BonusDays; ++index) {
        itemList[index].SetData(bonus.bonusDetailList[index]);
        // Today's cell still looks open here. On day 3, cells 0 and 1 are marked as received and
        // cells 2 to 6 are not; ToDay_Ready marks cell 2 later.
        itemList[index].SetState(index < bonus.days - 1 ? IconState::Get : IconState::None);
    }
    // Taps are ignored until ToDay_Ready, so an early tap cannot skip the marking of today's cell.
    isInput = false;
    isTap = false;
    time = 0;
    step = Step::Init_Ready;
}

void BonusList::OnTap()
{
    if (isInput)
        isTap = true;
}

void BonusList::WaitThen(float seconds, Step next)
{
    // The sum stops at the limit, so the comparison below holds once enough time has passed: with
    // a limit of 0.5 and frames of 0.2 seconds, the third call moves on. The step before the wait
    // has to set time to zero.
    time = std::clamp(time + Time::Delta(), 0.0f, seconds);
    if (time >= seconds)
        step = next;
}

bool BonusList::Update()
{
    oldStep = step;
    switch (step) {
    case Step::Init_Ready:
        tapInfoGO->SetActive(false);
        dialogGO->SetActive(true);
        time = 0;
        step = Step::Init;
        break;
    case Step::Init:
        WaitThen(InitWaitTime, Step::ToDay_Ready);
        break;
    case Step::ToDay_Ready:
        itemList[bonusData.days - 1].SetState(IconState::NowGet);
        time = 0;
        isInput = true;
        tapInfoGO->SetActive(true);
        step = Step::ToDay;
        break;
    case Step::ToDay:
        // Reading the tap also clears it, so one tap opens one dialog.
        if (std::exchange(isTap, false)) {
            dialogGO->SetActive(false);
            step = Step::ToDay_Dialog;
            OpenDialog("今日のボーナス", bonusData.bonusDetailList[bonusData.days - 1], 0);
        }
        break;
    case Step::ToDay_Dialog:
        if (TakeDialogClosed())
            AfterToday();
        break;
    case Step::Next_Ready:
        // NextIndex counts from 0 while days counts from 1, so days already points at tomorrow:
        // day 3 gives index 3, the fourth cell. Day 7 wraps to 7 % 7 = 0, the first cell.
        itemList[NextIndex()].SetState(IconState::Next);
        time = 0;
        step = Step::Next;
        break;
    case Step::Next:
        WaitThen(NextDayDlgWaitTime, Step::Next_Dialog);
        // WaitThen changes the step itself, so this test is true just on the call in which the
        // wait ends, and the dialog opens once.
        if (step == Step::Next_Dialog)
            OpenDialog("明日のボーナス", bonusData.bonusDetailList[NextIndex()], 1);
        break;
    case Step::Next_Dialog:
        if (TakeDialogClosed())
            step = Step::End;
        break;
    case Step::End:
        // The step stays at End, so further calls keep returning true until SetData starts another
        // campaign.
        return true;
    default:
        break;
    }
    return false;
}

// A list that repeats always has a tomorrow; one that does not ends on its last day.
void BonusList::AfterToday()
{
    const bool isLastDay = std::ssize(bonusData.bonusDetailList) == bonusData.days;
    // With seven rewards and no loop, day 7 goes straight to End and day 6 still shows tomorrow's
    // reward. A looping list goes on to Next_Ready on day 7 too.
    step = !bonusData.isLoop && isLastDay ? Step::End : Step::Next_Ready;
}

} // namespace VQX::Menu
