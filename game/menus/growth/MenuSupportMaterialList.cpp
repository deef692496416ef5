/*
 * Lets the player choose support cards as material for a target card and previews the outcome
 * before the choice goes back to the hub. StartUp refreshes the player's cards, copies the target
 * and the earlier choice from the hub, and builds the list. The ordered id list selMaterialIdList
 * is the state everything else derives from: each change to it leads to _UpdateSelectIcon, which
 * recomputes the plan and passes it to the target panel, the price panel and the icons. The hub
 * receives the choice only through HandChoiceToHub, after the checks in _OnDecision and, if
 * experience would overflow, a confirmation.
 */
#include "game/menus/growth/MenuSupportMaterialList.h"

#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Limits.h"
#include "game/core/save/TutorialState.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/menus/members/StrengtheningHost.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnExpOverflowDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuSupportMaterialList, "VQX.Menu.MenuSupportMaterialList");

namespace {

using Hierarchy = StrengtheningHost::EStrengthenMenuHierarchy;
using Sound = SoundDefine::ESECommonUI;
using GameManager::GetUserData;

// Both cues are played from SE_BANK, which StartUp registers and CleanUp releases.
constexpr const char* SelectCue = "SE_OUI_STRENGTHENING_0004";
constexpr const char* DeselectCue = "SE_OUI_STRENGTHENING_0005";
constexpr const char* TotalPath = "anchor_main/anim_main/Asset_saleTotalData/anim_slideIn";
constexpr const char* ButtonSetPath = "anchor_buttonSets/anim_buttonSets";
// Picture indexes for the indicator image on the target's panel.
constexpr int BASE_UP_PICTURE = 0;
constexpr int LEVEL_UP_PICTURE = 1;

UserSupportCardSack& Supports()
{
    return GetUserData().SupCardSack();
}

// Shared by Rules() and _UpdateSort, so the base list and this screen work with the same rule
// slot.
ListRules MaterialRules()
{
    return ListRules::SupportCards(ListRules::Slot::MemberCardListSupMaterial);
}

std::string Times(int count)
{
    return "×" + std::to_string(count);
}

} // namespace

// --- The preview ----------------------------------------------------------------------------------------------------

MenuSupportMaterialList::AfterSupportInfo::AfterSupportInfo(std::shared_ptr<UserSupportCardData> target)
    : baseData(std::move(target))
{
    // Starts as the target stands now, so the preview holds valid values before any plan has been
    // taken.
    afterLv = baseData->Level();
    afterBaseUp = baseData->LimitBreakCount();
    afterExp = baseData->Exp();
    lvMax = baseData->LevelMax();
}

// Works from the target's own experience each time, not from the previous preview, so repeated
// calls don't add up: 1000 with a plan worth 300 gives 1300 however often it is taken.
void MenuSupportMaterialList::AfterSupportInfo::Take(const SupportReinforcePlan& plan)
{
    afterExp = baseData->Exp() + plan.exp;
    // A level below 1 means no level was found for this experience. The level, the cap and the
    // base-up values then keep what they held before.
    if (baseData->GetLevelByExp(afterExp) < 1) {
        Log::Error("Error:MASTER_DATA_SUPPORT_CHARA_LEVEL Null Data  Rarity:{} exp:{}", baseData->Rarity_FromMaster(),
                   afterExp);
        return;
    }
    lvMax = plan.afterLevelMax;
    afterLv = plan.afterLevel;
    isLvMax = plan.isLvMax;
    afterBaseUp = plan.afterBaseUps;
    isBaseUpMax = afterBaseUp >= GameDefine::BASE_UP_MAX_SUPPORT;
}

// --- The target's panel ---------------------------------------------------------------------------------------------

void MenuSupportMaterialList::SupInfoWindow::Bind(Ref<GameObject> top)
{
    topGO = std::move(top);
    icon = topGO->Find<UISupIcon2>("Resize_Asset_supportIcon/Asset_supportIcon2");
    textLv = topGO->Find<RectTransformGroup>("ValueObj_WithImage");
    const Ref<GameObject> marks = topGO->Find("Asset_baseUp/Contents");
    // The first child of each mark is what gets switched on and off; the mark itself stays as it
    // is.
    for (int i = 0; i < marks->ChildCount(); ++i)
        baseUpGOList.push_back(marks->Child(i)->Child(0));
    imgInfo = topGO->Find<ImageAssetController>("Image_Gentotsu");
    overflowGO = topGO->Find("anim_Blink");
    textGetExp = topGO->Find<TextController>("Text/Text_totalExp");
    textNextExp = topGO->Find<TextController>("Text/Text_exp");
}

void MenuSupportMaterialList::SupInfoWindow::SetBaseSupData(const std::shared_ptr<UserSupportCardData>& target,
                                                            const RowHandlers& handlers)
{
    baseData = target;
    FillCardIcon(*icon, target, handlers);
    // Has to follow FillCardIcon, which fills the icon from the card. The panel shows the base-ups
    // with its own row of marks instead.
    icon->SetBaseUp(0);
    textLv->SetText("leftValue", std::to_string(target->Level()));
    textLv->SetText("rightValue", std::to_string(target->LevelMax()));
    ShowBaseUps(target->LimitBreakCount());
    imgInfo->GetGameObject()->SetActive(false);
    overflowGO->SetActive(false);
    textGetExp->SetText("0");
    textNextExp->SetText("0");
}

// Needs SetBaseSupData first, because the gains and the indicator are measured against baseData.
void MenuSupportMaterialList::SupInfoWindow::SetData(const AfterSupportInfo& after)
{
    textLv->SetText("leftValue", std::to_string(after.afterLv));
    textLv->SetText("rightValue", std::to_string(after.lvMax));
    ShowBaseUps(after.afterBaseUp);
    ShowIndicator(after.afterBaseUp > baseData->LimitBreakCount(), after.afterLv > baseData->Level());
    textGetExp->SetText(std::to_string(after.afterExp - baseData->Exp()));

    if (!after.isLvMax) {
        expOver = 0;
        overflowGO->SetActive(false);
        // Experience still missing to the next level: if that level needs 1500 in total and the
        // preview reaches 1350, this shows 150. At the cap this branch is skipped, so no level
        // past the cap is looked up.
        textNextExp->SetText(std::to_string(baseData->GetLevelExp(after.afterLv + 1) - after.afterExp));
        textNextExp->SetTextColorDefault();
        return;
    }
    // At the cap the same text shows the surplus instead. If the cap level needs 5000 and the
    // preview reaches 5300, 300 is over; reaching exactly 5000 gives 0, with no blinking mark and
    // no warning colour. _OnDecision relies on this value to ask for confirmation.
    expOver = after.afterExp - baseData->GetLevelExp(after.afterLv);
    overflowGO->SetActive(expOver > 0);
    textNextExp->SetText(std::to_string(expOver));
    textNextExp->SetTextColor(expOver >= 1 ? UIDefine::SHORTAGE_FONT_COLOR : textGetExp->BaseTextColor());
}

void MenuSupportMaterialList::SupInfoWindow::ShowBaseUps(int count) const
{
    // Lights the first count marks and turns the rest off, so a lower count after a deselection is
    // shown correctly too. A count above the number of marks lights them all.
    for (int i = 0; i < std::ssize(baseUpGOList); ++i)
        baseUpGOList[i]->SetActive(i < count);
}

// The indicator names what rises; with both, the base-up picture shows.
void MenuSupportMaterialList::SupInfoWindow::ShowIndicator(bool baseUpRises, bool levelRises) const
{
    imgInfo->GetGameObject()->SetActive(baseUpRises || levelRises);
    if (baseUpRises)
        imgInfo->SetImage(BASE_UP_PICTURE);
    else if (levelRises)
        imgInfo->SetImage(LEVEL_UP_PICTURE);
}

// --- The price panel ------------------------------------------------------------------------------------------------

void MenuSupportMaterialList::CostMoneyWindow::Bind(Ref<GameObject> top)
{
    textMaterialNum = top->Find<TextController>("Text_Cost_01/Text_Num");
    textMaterialCost = top->Find<TextController>("Text_Cost_01/Text_Money");
    textBaseUpNum = top->Find<TextController>("Text_Cost_02/Text_Num");
    textBaseUpCost = top->Find<TextController>("Text_Cost_02/Text_Money");
    textTotal = top->Find<TextController>("Text_Cost_00/Text_number");
    // Read here, before SetData tints the text, so that the normal colour can be restored once the
    // total is affordable again.
    totalBaseColor = textTotal->BaseTextColor();
}

void MenuSupportMaterialList::CostMoneyWindow::SetData(const SupportReinforcePlan& plan)
{
    // Stored before the texts are set because IsMoneyOver below compares against it.
    totalMoney = plan.money;
    textMaterialNum->SetText(Times(plan.normalCount));
    textMaterialCost->SetText(std::to_string(plan.normalCost));
    textBaseUpNum->SetText(Times(plan.baseUps));
    textBaseUpCost->SetText(std::to_string(plan.baseUpCost));
    textTotal->SetText(std::to_string(totalMoney));
    textTotal->SetTextColor(IsMoneyOver() ? UIDefine::SHORTAGE_FONT_COLOR : totalBaseColor);
}

bool MenuSupportMaterialList::CostMoneyWindow::IsMoneyOver() const
{
    // Having exactly the price is enough: 5000 held against a total of 5000 is not over, 4999 is.
    return GetUserData().GameMoney() < totalMoney;
}

// --- The screen -----------------------------------------------------------------------------------------------------

void MenuSupportMaterialList::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> group = ListGroup();
    textTitle = group->Find<TextController>("Text_Title");
    supportPage.Attach(group->Find("Scroll View"));
    supportPage.UnwrapPattern();
    SetSortButton(group);

    const Ref<GameObject> totals = Find(TotalPath);
    supInfoWind.Bind(totals->Find("Image_base_00"));
    costMoneyWind.Bind(totals->Find("Image_base_01"));

    const Ref<GameObject> buttons = Find(ButtonSetPath);
    btnDecision = buttons->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE");
    btnDecision->SetText(GameManager::GetResidentText("CMN_BUTTON_DECISION"));
    btnDecision->SetPushCallback(Bind(this, &MenuSupportMaterialList::_OnDecision));
    btnReset = buttons->Find<ButtonController>("BUTTON_Reset/BUTTON_Reset");
    btnReset->SetPushCallback(Bind(this, &MenuSupportMaterialList::_OnCancel));
    // Nothing is chosen yet; _UpdateSelectIcon enables the button once something is.
    btnReset->SetEnable(false);

    textBlank = Find<TextController>("anchor_main/anim_main/Text_Blank");
    textBlank->SetText(MenuText("BLANK_SUPPORT"));
    textBlank->GetGameObject()->SetActive(false);
}

Task MenuSupportMaterialList::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(arguments);
    textTitle->SetText(MenuText("REINFORCEMENT_MATERIAL_GUIDE_TEXT"));
    // The cards are refreshed before any id is resolved, so that the target, the choice and the
    // list all come from current data. If the fetch fails, the screen asks to return to the title
    // and builds nothing.
    const auto fetch = GameManager::UpdateSupportCardSack_Contact();
    co_await fetch;
    if (fetch->IsError()) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, true);

    // Drops what an earlier visit left. With a strengthening hub as parent, TakeHubChoice fills
    // the list again; with another parent parentCtrl is null, and selecting and deciding do
    // nothing.
    selMaterialIdList.clear();
    parentCtrl = parentMenu.As<StrengtheningHost>();
    if (parentCtrl)
        TakeHubChoice();

    // Comes after TakeHubChoice, since FillIcon needs the target and the choice to mark each icon.
    BuildSupportCardPage(supportPage, bundleList, Bind(this, &MenuSupportMaterialList::FillIcon));
    _UpdateSort();

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->CheckTrigger(SceneTrigger::SUPPORT_REINFORCE_MAT)) {
        // Vertical scrolling stays locked while the tutorial step runs, and its end callback
        // unlocks it.
        supportPage.View()->SetVertical(false);
        tutorial->endCallBack =
            Bind(this, [](MenuSupportMaterialList& list) { list.supportPage.View()->SetVertical(true); });
    }
}

// The hub names the target and what was chosen before; every card is weighed as material for that target.
void MenuSupportMaterialList::TakeHubChoice()
{
    selMaterialIdList = parentCtrl->materialUserIdList;
    baseCardData = Supports().GetDataByID(parentCtrl->baseUserId, true);
    if (!baseCardData) {
        // Without a target no preview is created. _UpdateSelectIcon checks baseCardData and stops
        // before anything could use the missing preview.
        Log::Error("MenuSupportMaterialList: no target {}", parentCtrl->baseUserId);
        return;
    }
    afterSupData = std::make_unique<AfterSupportInfo>(baseCardData);
    supInfoWind.SetBaseSupData(baseCardData, {.onTap = Bind(this, &MenuSupportMaterialList::_OpenDetailesInfo)});
    for (const auto& card : Supports().DataList())
        card->SetCalcMaterialExp(*baseCardData);
    // Going back this way does not write to materialUserIdList, so the hub keeps the choice it had
    // before this visit.
    ctrl->SetCallbackPushLeftButton([](auto&&...) {
        if (const Ref<MenuHierarchyCtrl> host = MenuHierarchyCtrl::Instance())
            host->RequestBackHierarchy();
    });
}

Task MenuSupportMaterialList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(arguments);
    SoundManager::UnRegisterBank(SE_BANK);
    // The page was built with these bundles, so it is cleared before they are released.
    supportPage.Clear();
    bundleList.Release();
}

ListRules MenuSupportMaterialList::Rules() const
{
    return MaterialRules();
}

// Rebuilds the rows in sorted order. Rows filled during Show are marked using the plan from
// before, so _UpdateSelectIcon has to follow it to recompute the plan and refresh them.
void MenuSupportMaterialList::_UpdateSort()
{
    const ListRules rules = MaterialRules();
    const auto sorted = Supports().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    ShowSortBtn(rules);
    supportPage.Show(FindShown(sorted, &UserData::GetUserData_SupportCard_ByID), "");
    ShowCounts(static_cast<int>(supportPage.Shown().size()), Supports().Limit());
    _UpdateSelectIcon();
    textBlank->GetGameObject()->SetActive(supportPage.Shown().empty());
}

void MenuSupportMaterialList::OnLifting()
{
    MenuListAll2::OnLifting();
    Start(LockLiftingWhileLoading(supportPage.List()));
}

void MenuSupportMaterialList::FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card)
{
    FillCardIcon(icon, card,
                 {.onTap = Bind(this, &MenuSupportMaterialList::_OnSelect),
                  .onHold = Bind(this, &MenuSupportMaterialList::_OpenDetailesInfo),
                  .sound = Sound::None});
    // Marks the icon at once, so a row filled after a choice was made still shows its number.
    RefreshIcon(icon);
}

// A chosen card shows its place in the choice; any other is greyed when the choice leaves no room for it.
void MenuSupportMaterialList::RefreshIcon(UISupIcon2& icon) const
{
    const auto card = icon.SupportData();
    if (!card || !baseCardData)
        return;
    // The position in the list is the number on the icon. With 41, 7 and 93 chosen, card 7 is at
    // offset 1 and shows 2; a card not chosen gets 0.
    const auto chosen = std::ranges::find(selMaterialIdList, card->UserCardID());
    const bool isChosen = chosen != selMaterialIdList.end();
    const bool isTarget = card->UserCardID() == baseCardData->UserCardID();
    // The target and the chosen cards are never greyed by this test. The others depend on plan, so
    // it has to be up to date before icons are refreshed.
    const bool isGrey =
        !isChosen && !isTarget &&
        IsGreyedByChoice(*card, *baseCardData, plan, std::ssize(selMaterialIdList), GetUserData().GameMoney());
    icon.SettingCondition(GameDefine::EIconConditionScene::MaterialList, baseCardData, {}, isGrey);
    icon.SetSaleNum(isChosen ? static_cast<int>(chosen - selMaterialIdList.begin()) + 1 : 0);
}

void MenuSupportMaterialList::_OnSelect(int userCardID)
{
    // The id has to belong to an active row on the page; otherwise the tap is ignored.
    const auto rows = supportPage.Rows();
    const bool isShown = std::ranges::any_of(rows, [userCardID](const Ref<UISupIcon2>& icon) {
        return icon && icon->GetGameObject()->IsActiveSelf() && icon->SupportData() &&
               icon->SupportData()->UserCardID() == userCardID;
    });
    if (!isShown || !parentCtrl)
        return;
    // Looked up before the limit is tested, so a card can still be taken out of a full choice.
    // Erasing closes the gap: with 41, 7 and 93 chosen, removing 41 turns 7 from number 2 into
    // number 1.
    if (const auto chosen = std::ranges::find(selMaterialIdList, userCardID); chosen != selMaterialIdList.end()) {
        selMaterialIdList.erase(chosen);
        PlaySe(DeselectCue);
    } else if (std::ssize(selMaterialIdList) >= GameDefine::SUPPORT_STRENGTHEN_MATERIAL_NUM_MAX) {
        // The choice is unchanged here, so the preview and the icons need no update.
        SoundManager::PlaySECmnUI(Sound::NG);
        return;
    } else {
        selMaterialIdList.push_back(userCardID);
        PlaySe(SelectCue);
    }
    _UpdateSelectIcon();
}

void MenuSupportMaterialList::_OnCancel()
{
    PlaySe(DeselectCue);
    selMaterialIdList.clear();
    _UpdateSelectIcon();
}

void MenuSupportMaterialList::PlaySe(const char* cue) const
{
    SoundManager::PlaySound(SE_BANK, cue, SoundManager::CH_SE);
}

void MenuSupportMaterialList::_UpdateSelectIcon()
{
    if (!parentCtrl || !baseCardData)
        return;
    // Runs first because IsMoneyOver below reads the total that it sets.
    CalcInfomation();
    const bool anyChosen = !selMaterialIdList.empty();
    btnReset->SetEnable(anyChosen);
    btnDecision->SetEnable(anyChosen && !costMoneyWind.IsMoneyOver());
}

std::vector<std::shared_ptr<UserSupportCardData>> MenuSupportMaterialList::ChosenCards() const
{
    std::vector<std::shared_ptr<UserSupportCardData>> cards;
    for (int id : selMaterialIdList) {
        // Ids that no longer match a card are skipped, and the rest keep the order in which they
        // were chosen.
        if (auto card = Supports().GetDataByID(id))
            cards.push_back(std::move(card));
    }
    return cards;
}

// The caller must have checked baseCardData; afterSupData is created together with it in
// TakeHubChoice. The plan is computed first because both panels and the greying of the icons read
// it.
void MenuSupportMaterialList::CalcInfomation()
{
    plan = PlanSupportReinforce(*baseCardData, ChosenCards(), BaseUpCounting::ByMaterialFlag);
    baseUpCnt = plan.baseUps;
    afterSupData->Take(plan);
    supInfoWind.SetData(*afterSupData);
    costMoneyWind.SetData(plan);
    // Every row is refreshed, not just the tapped one, since one change can renumber other chosen
    // cards and alter which of the rest are greyed.
    for (const Ref<UISupIcon2>& icon : supportPage.Rows()) {
        if (icon)
            RefreshIcon(*icon);
    }
}

void MenuSupportMaterialList::_OnDecision()
{
    if (!parentCtrl || ctrl->IsBusy() || GameManager::IsSystemWindowOpenReqest())
        return;
    // Checked against the whole choice; if it fails, a message is shown and the choice stays as it
    // was for the player to change.
    if (Supports().CheckMinimumNum(selMaterialIdList)) {
        GameManager::CreateDecideWindow(
            {.title = MenuText("LACK_OF_SUPPORT_MEMBERS"), .text = MenuText("LACK_OF_SUPPORT_MEMBERS_ENHANCEMENT")});
        return;
    }
    if (supInfoWind.IsExpOver())
        OpenOverflowDialog();
    else
        HandChoiceToHub();
}

// Experience beyond the cap is lost: the player confirms it first.
void MenuSupportMaterialList::OpenOverflowDialog()
{
    // Picks the warning text: the stronger case needs the level cap and the highest base-up count
    // together, not just one of them.
    const bool isFullyGrown = afterSupData->isLvMax && afterSupData->isBaseUpMax;
    std::string comment = MenuText("REINFORCEMENT_OVERFLOW_DIALOG_COMMENT");
    const auto placeholder = comment.find("$1");
    // Replaces the two characters of the first placeholder with the previewed level, so "$1"
    // becomes "50" at level 50. A text without the placeholder is shown unchanged.
    if (placeholder != std::string::npos)
        comment.replace(placeholder, 2, std::to_string(afterSupData->afterLv));
    GameManager::CreateCmnExpOverflowWindow({
        .textTitle = MenuText("REINFORCEMENT_OVERFLOW_DIALOG_TITLE"),
        .textComment = std::move(comment),
        .textConf = MenuText("REINFORCEMENT_OVERFLOW_DIALOG_CONF"),
        .textExp = MenuText("REINFORCEMENT_OVERFLOW_DIALOG_EXP_TEXT"),
        .textWarning = MenuText(isFullyGrown ? "REINFORCEMENT_OVERFLOW_DIALOG_WARNING_MAX"
                                             : "REINFORCEMENT_OVERFLOW_DIALOG_WARNING"),
        .overExp = supInfoWind.ExpOver(),
        .endCallback = Bind(this,
                            [](MenuSupportMaterialList& list, bool isCancel) {
                                // Cancelling leaves the player on this screen with the choice
                                // intact.
                                if (!isCancel)
                                    list.HandChoiceToHub();
                            }),
    });
}

void MenuSupportMaterialList::HandChoiceToHub()
{
    // Written before the change of screen is requested, so the hub already holds the new choice
    // when the request is handled.
    parentCtrl->materialUserIdList = selMaterialIdList;
    parentCtrl->RequestChangeHierarchy(static_cast<int>(Hierarchy::StrengthenSelect));
}

void MenuSupportMaterialList::_OpenDetailesInfo(int userCardID)
{
    // Tapping the target's icon and holding a list icon both come here, and neither opens the
    // details while the tutorial runs.
    if (GetTutorialState().isRun)
        return;
    GameManager::CreateDetailsSupportWindow({.data = Supports().GetDataByID(userCardID, true),
                                             .endCallback = Bind(this, &MenuSupportMaterialList::OnDetailsClosed),
                                             .useStrengtheBtn = false});
}

// The card may have been locked or unlocked in the window: a locked one leaves the choice.
void MenuSupportMaterialList::OnDetailsClosed()
{
    if (!baseCardData)
        return;
    // Material values are computed again for every card before the list is sorted and the plan
    // rebuilt, as in TakeHubChoice.
    for (const auto& card : Supports().DataList())
        card->SetCalcMaterialExp(*baseCardData);
    // Removal comes before _UpdateSort so that the new numbers, preview and price no longer count
    // the locked cards. An id without a card is kept here and skipped by ChosenCards.
    std::erase_if(selMaterialIdList, [](int id) {
        const auto card = Supports().GetDataByID(id);
        return card && card->IsLock();
    });
    _UpdateSort();
}

} // namespace VQX::Menu
