/*
 * Runs the present box screen as a step machine: a callback or a finished task sets mainState, and
 * OnUpdate acts on it at its next call. Start-up loads the windows, binds the widgets, fills the
 * first tab and ends in SelectList, the one step that accepts input. A tap on a row or on the bulk
 * button runs the limit check, whose result in chackOverItemParam picks the next step. The result
 * windows form a chain, ShowGetItem, ItemComvert, LimitBreakUnit, GetCostume, in which each hands
 * over by setting the _Rady step of the one after it.
 */
#include "game/menus/presents/MenuPresent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Display.h"
#include "game/core/define/Limits.h"
#include "game/core/save/NewItemMarks.h"
#include "game/flows/FlowLimitBreakUnit.h"
#include "game/menus/presents/MenuPresentHistoryWindow.h"
#include "game/menus/presents/OverItemDialog.h"
#include "game/menus/presents/PresentDataUI.h"
#include "game/menus/presents/PresentTexts.h"
#include "game/network/calls/StoreCalls.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/rewards/SysCmnItemListWithCommentDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

using EMainState = MenuPresent::EMainState;
using ETabType = MenuPresent::ETabType;
using Filter = UserMailSack::ERecvMailFilter;
using GameDefine::EPresentType;

// The scene and bundle names serve twice, to load the history window and to find it again among
// the child scenes, so both uses must stay the same.
constexpr std::string_view HistorySceneName = "PresentHistory2";
constexpr std::string_view HistoryBundleName = "menu/present/scene-ui-present";

constexpr std::string_view ListGroupPath = "anchor_main/anim_main/GroupSet_list";
constexpr std::string_view ButtonSetPath = "anchor_buttonSets/anim_buttonSets";

struct TabEntry {
    // A text key, not the text: MenuText resolves it when the tab is looked up, which lets the
    // table be constexpr.
    const char* nameID;
    ETabType tabType;
    Filter filter;
};

constexpr Filter Waiting = Filter::NonReceipted | Filter::Effective;

// Looked up by tabType, not by position, except that the first entry is also the fallback for a
// type without an entry, so All must stay in front. The other tabs each add one flag to Waiting.
constexpr std::array<TabEntry, 4> TAB_PARAMS = {{
    {"PRESENT_TAB_0", ETabType::All, Waiting},
    {"PRESENT_TAB_1", ETabType::CardAll, Waiting | Filter::CardOnly},
    {"PRESENT_TAB_2", ETabType::CardRare, Waiting | Filter::RareCardOnly},
    {"PRESENT_TAB_3", ETabType::Others, Waiting | Filter::NonCard},
}};

// A costume's id says when it is an accessory.
EPresentType WardrobeKindOf(std::string_view masterID)
{
    // The mark counts anywhere in the id, not just at its start. Whatever lacks it is taken for a
    // costume, so only wardrobe ids should be passed in.
    return masterID.find("ACS_") != std::string_view::npos ? EPresentType::Accessory : EPresentType::Costume;
}

} // namespace

ENUM_NAMES(EMainState, None, StartUp, GetItem_Rady, GetItems_Rady, GetItems_Main, ItemComvert_Rady, ItemComvert_Main,
           LimitBreakUnit_Rady, LimitBreakUnit_Main, CheckGetOverItem_Redy, CheckGetOverItem_Main, CheckAPIError_Rady,
           CheckAPIError_Main, GetCostume_Rady, GetCostume_Main, ShowGetItem_Rady, ShowGetItem_Main, ShowHistry_Rady,
           ShowHistry_Main, ShowOverItemDialog_Rady, ShowOverItemDialog_Main, ChengeSellMenu_Rady, ChengeSellMenu_Main,
           ChengeShopMenu_Rady, ChengeShopMenu_Main, ReturnTitle_Rady, ReturnTitle_Main, SelectList)

VQX_COMPONENT(MenuPresent, "VQX.Menu.MenuPresent");

MenuPresent::STabParam MenuPresent::_getTabParam(ETabType type)
{
    const auto entry = std::ranges::find(TAB_PARAMS, type, &TabEntry::tabType);
    const TabEntry& found = entry == TAB_PARAMS.end() ? TAB_PARAMS.front() : *entry;
    return {.tabName = MenuText(found.nameID), .tabType = found.tabType, .filter = found.filter};
}

void MenuPresent::OnCreate()
{
    MenuScene::OnCreate();
}

void MenuPresent::OnDestroy()
{
    MenuScene::OnDestroy();
    // The marks of this box's mails are dropped when the screen goes. The removal has to come
    // before the save, or the save would still hold them.
    const std::vector<int> ids = mailSack.GetMailIdList();
    GameManager::RemoveNewItem(ids);
    GameManager::SaveNewItem();
}

void MenuPresent::ChangeMainState(EMainState state)
{
    // Setting the current step again does nothing. Since mainState begins as None, the first
    // change, to StartUp, goes through and turns input off until SelectList.
    if (mainState == state)
        return;
    mainState = state;
    constexpr bool WithChildren = false;
    SetRaycastEnable(state == EMainState::SelectList, WithChildren);
}

// Start-up

Task MenuPresent::StartUp(SceneArgs arguments)
{
    ChangeMainState(EMainState::StartUp);
    co_await MenuScene::StartUp(std::move(arguments));

    const Outcome<ContactResult> failure;
    co_await LoadWindows(failure);
    // The history window's load has ended only now; without it the screen must not offer its button.
    if (failure) {
        co_await EndStartUp(*failure);
        co_return;
    }
    FindParts();

    const Outcome<ContactResult> refresh;
    co_await GameManager::UpdateItemSack(refresh.Setter());
    const ContactResult result = refresh.ValueOr({});
    if (result.IsSuccess()) {
        // The first tab's list at once, with the blank message when it is empty, not only after a change of tab.
        _refreshListUI();
        co_await OpenAnimation();
    }
    co_await EndStartUp(result);
}

Task MenuPresent::LoadWindows(Outcome<ContactResult> failure)
{
    const TaskHandle history =
        LoadChildMenu<MenuPresentHistoryWindow>({.assetName = std::string(HistorySceneName),
                                                 .bundleName = std::string(HistoryBundleName),
                                                 .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                 .isLoadedNonActive = true},
                                                failure.Setter());
    // All three loads are requested before the first wait, so that they need not follow one
    // another.
    const auto itemList = GameManager::LoadSysWindow(ESysWindowType::ItemList_WithComment, this);
    const auto overlap = GameManager::LoadSysWindow(ESysWindowType::OverlapItem, this);
    co_await history;
    co_await itemList;
    co_await overlap;

    // The windows can be fetched only once their loads are over, hence after the waits. The steps
    // that use presentRecvListWindow and overlapWindow test them first and go on without a dialog
    // when they are null.
    historyWindow = FindChildScene(HistorySceneName, HistoryBundleName).As<MenuPresentHistoryWindow>();
    presentRecvListWindow = itemList->LoadedWindow().As<SysCmnItemListWithCommentDialogWindow>();
    overlapWindow = overlap->LoadedWindow().As<SysCmnOverlapItemDialogWindow>();
}

void MenuPresent::FindParts()
{
    top_Animator = Find<Animator>("anchor_main/anim_main");
    topBtn_Animator = Find<Animator>(ButtonSetPath);
    const Ref<GameObject> buttons = Find(ButtonSetPath);
    history_Button = buttons->Find<ButtonController>("BUTTON_Reset/BUTTON_Reset");
    history_Button->SetPushCallback(Bind(this, &MenuPresent::OnHistory));
    history_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    getBulkPresent_Button = buttons->Find<ButtonController>("BUTTON_Bulk/BUTTON_Bulk");
    getBulkPresent_Button->SetPushCallback(Bind(this, &MenuPresent::OnBulk));
    getBulkPresent_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);

    const Ref<GameObject> group = Find(ListGroupPath);
    presentPage.Attach(group->Find("Scroll View"));
    BindTabs();
    windowComment_Text = group->Find<TextController>("Text_label");
    windowComment_Text->SetText(MenuText("PRESENT_WINDOW_COMMENT"));
    // Not the same object as the label above: the two names differ only in the capital L.
    windowGetNum_Text = group->Find<TextController>("Text_Label");
    windowGetNum_Text->SetText(MenuText("PRESENT_GETNUM"));
    nowRecvMailNum_Text = group->Find<TextEx>("ValueObj_WithImage_Owned/leftValue");
    maxRecvMailNum_Text = group->Find<TextEx>("ValueObj_WithImage_Owned/rightValue");
}

void MenuPresent::BindTabs()
{
    const Ref<GameObject> tabs = Find(ListGroupPath)->Find("Asset_CMNButtonTab/Content");
    // One number ties the parts together: the ETabType value, the button's name in the scene, its
    // slot in tab_Button_List and the label that OnTab turns back into a type. BUTTON_TAB2 gets
    // the label 2 and opens CardRare, so the enum's order must match the buttons.
    for (int index = 0; index < static_cast<int>(ETabType::Num); ++index) {
        const Ref<ButtonController> tab = tabs->Find<ButtonController>("BUTTON_TAB" + std::to_string(index));
        tab->SetLabel(std::to_string(index));
        tab->SetPushCallback(Bind(this, &MenuPresent::OnTab));
        tab->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        tab->Find<TextController>("gfx/Text00")->SetText(_getTabParam(static_cast<ETabType>(index)).tabName);
        tab_Button_List[index] = tab;
    }
}

Task MenuPresent::EndStartUp(ContactResult result)
{
    // Only an error that asks for the title leaves the screen here. Any other result, failed or
    // not, ends in SelectList and so turns input on.
    if (result.IsError() && result.errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        SetIsStartUpEndFadeIn(false);
        ChangeMainState(EMainState::ReturnTitle_Rady);
        co_return;
    }
    if (result.IsSuccess() && !MailsOf(ETabType::All).empty())
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Present);
    ChangeMainState(EMainState::SelectList);
}

Task MenuPresent::OpenAnimation()
{
    // This method does its own fade in below, so the one at the end of start-up is switched off.
    SetIsStartUpEndFadeIn(false);
    // The screen fades in before the panels' entrance: they would show at rest through it, then vanish and come in.
    Entrance::HoldTop(top_Animator, topBtn_Animator);
    co_await GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME);
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopIn(top_Animator, topBtn_Animator);
}

Task MenuPresent::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

// The list

RecordList<UserRecvMailData> MenuPresent::MailsOf(ETabType tab) const
{
    return mailSack.GetRecvMailList(_getTabParam(tab).filter);
}

void MenuPresent::OnTab(const std::string&, const std::string& label)
{
    const auto index = Strings::ParseInt(label);
    // A label that is not a number, lies outside 0 to 3 or names the tab already open is ignored.
    // The range matters because ShowTabSelection later uses nowTab as an array index.
    if (!index || *index < 0 || *index >= static_cast<int>(ETabType::Num) || static_cast<ETabType>(*index) == nowTab)
        return;
    oldTab = nowTab;
    nowTab = static_cast<ETabType>(*index);
    _refreshListUI();
}

void MenuPresent::_refreshListUI()
{
    // FillRow reads this list and presentRowNum, so both are set before the rows are laid out, and
    // they must change together. With more mails than USER_MAIL_RECV_DATA_MAX, only the first ones
    // get a row.
    nowRecvMailList = MailsOf(nowTab);
    presentRowNum = std::min<int>(std::ssize(nowRecvMailList), GameDefine::USER_MAIL_RECV_DATA_MAX);
    const Ref<UIScrollSet> list = presentPage.PageObject()->GetComponent<UIScrollSet>();
    if (presentRowNum > 0) {
        // Enough rows for the view, whatever tab comes later.
        if (list->ChildList().empty())
            list->SetBaseObject(presentPage.Pattern(), UIScrollSet::FillView);
        list->callBackMoveObj = Bind(this, &MenuPresent::FillRow);
        ExtScrollRect::VQX_RegistButtonControll(presentPage.View());
    }
    presentPage.ShowBlank(presentRowNum == 0, "BLANK_PRESENT");
    list->SetContentArea(presentRowNum);
    list->ResetObject();
    UpdateUI();
    presentPage.View()->SetVerticalNormalizedPosition(1);
}

void MenuPresent::FillRow(int index, Ref<GameObject> row)
{
    // With 3 mails, indexes 0 to 2 show a row, while -1 or 3 hides it. The test also keeps the
    // list access below in range.
    const bool hasMail = index >= 0 && index < presentRowNum;
    row->SetActive(hasMail);
    if (!hasMail)
        return;
    const UserRecvMailData& mail = *nowRecvMailList[index];
    const PresentDataUI widgets(row);
    widgets.obj_Icon->SetParentScrollRect(presentPage.View());
    widgets.ShowAttachment(mail, PresentDataUI::IconOf::Actual, "PRESENT_ITEMSIGN");
    widgets.ShowTexts(PresentTexts::KeepTimeLimit(mail.restEffective_Span()), mail.body);
    // The label carries the mail's ID rather than the row's index, since a row object can be
    // refilled with another mail. OnRow finds the mail in the sack by this ID.
    widgets.top_Button->SetLabel(std::to_string(mail.mailID));
    widgets.top_Button->SetPushCallback(Bind(this, &MenuPresent::OnRow));
}

void MenuPresent::UpdateUI()
{
    ShowBadges();
    ShowTabSelection();
    maxRecvMailNum_Text->SetBodyText(std::to_string(GameDefine::USER_MAIL_RECV_DATA_MAX));
    // Capped like the rows, so that the number matches what the tab shows; the badges get the full
    // count.
    const int shown = std::min<int>(std::ssize(MailsOf(nowTab)), GameDefine::USER_MAIL_RECV_DATA_MAX);
    nowRecvMailNum_Text->SetBodyText(std::to_string(shown));
    // Bulk receipt takes the mails of the All tab whatever tab is open, so that tab decides here,
    // not the current one.
    const bool hasAny = !MailsOf(ETabType::All).empty();
    getBulkPresent_Button->SetSelect(!hasAny);
    getBulkPresent_Button->SetEnable(hasAny);
}

void MenuPresent::ShowBadges() const
{
    for (int index = 0; index < static_cast<int>(ETabType::Num); ++index)
        ShowTabBadge(*tab_Button_List[index], static_cast<int>(MailsOf(static_cast<ETabType>(index)).size()));
}

void MenuPresent::ShowTabSelection()
{
    if (nowTab == oldTab)
        return;
    // oldTab begins as Num, which has no button, so the first call only selects. As an index it
    // would be one past the last of the four slots.
    if (oldTab != ETabType::Num)
        tab_Button_List[static_cast<int>(oldTab)]->SetSelect(false);
    tab_Button_List[static_cast<int>(nowTab)]->SetSelect(true);
}

// Receiving

void MenuPresent::OnRow(const std::string&, const std::string& label)
{
    const auto id = Strings::ParseInt(label);
    const auto mail = id ? mailSack.GetRecvMail_ByID(*id) : nullptr;
    if (!mail)
        return;
    nowRecvMailId = *id;
    constexpr bool IsGetOne = true;
    CheckGetOverItem({mail}, chackOverItemParam, IsGetOne);
    const ChackOverItemParam& check = chackOverItemParam;
    // For a single mail, any of the three means that it does not fit. This relies on
    // chackOverItemParam having been empty before the check.
    const bool isOver = check.IsOverExtensionItem() || check.IsOverNonExtensionItem() || check.IsAllOverItem();
    ChangeMainState(isOver ? EMainState::ShowOverItemDialog_Rady : EMainState::GetItem_Rady);
}

void MenuPresent::OnBulk()
{
    constexpr bool IsGetOne = false;
    CheckGetOverItem(MailsOf(ETabType::All), chackOverItemParam, IsGetOne);
    // Unlike a tap on one row, a bulk receipt goes ahead as soon as one mail fits, and the dialog
    // comes only when none does. Of 5 mails with 4 over, the remaining one is enough for
    // GetItem_Rady.
    if (!chackOverItemParam.canRecvMailList.empty())
        ChangeMainState(EMainState::GetItem_Rady);
    else if (!chackOverItemParam.overMailList.empty())
        ChangeMainState(EMainState::ShowOverItemDialog_Rady);
}

void MenuPresent::OnHistory()
{
    ChangeMainState(EMainState::ShowHistry_Rady);
}

void MenuPresent::OnUpdate()
{
    MenuScene::OnUpdate();
    using enum EMainState;
    // Each branch leaves its step at once, so it runs once per entry. A _Main step falls through
    // to the default and waits there for its task or for the change of menu.
    switch (mainState) {
    case GetItem_Rady:
    case GetItems_Rady:
    case CheckAPIError_Rady:
        // Receiving has no request in this edition.
        ChangeMainState(ReturnTitle_Rady);
        break;
    case ItemComvert_Rady:
        StartStep(&MenuPresent::ItemComvert);
        break;
    case LimitBreakUnit_Rady:
        StartStep(&MenuPresent::LimitBreakUnit);
        break;
    case GetCostume_Rady:
        StartStep(&MenuPresent::GetCostume);
        break;
    case ShowGetItem_Rady:
        StartStep(&MenuPresent::ShowGetItem);
        break;
    case ShowHistry_Rady:
        StartStep(&MenuPresent::ShowHistory);
        break;
    case ShowOverItemDialog_Rady:
        StartStep(&MenuPresent::ShowOverItemDialog);
        break;
    case ChengeSellMenu_Rady:
        ChangeMainState(ChengeSellMenu_Main);
        RequestMenu(MenuDefine::EMenuType::SellItem, {sellMenuSettings});
        break;
    case ChengeShopMenu_Rady:
        ChangeMainState(ChengeShopMenu_Main);
        RequestMenu(MenuDefine::EMenuType::Shop, {});
        break;
    case ReturnTitle_Rady:
        ChangeMainState(ReturnTitle_Main);
        ctrl->RequestReturnTitle();
        break;
    default:
        break;
    }
}

// Each task begins in the step after its own, so that it starts only once.
void MenuPresent::StartStep(Task (MenuPresent::*step)())
{
    // Adding 1 works because the steps started here have their _Main declared right after their
    // _Rady: ItemComvert_Rady is 4 and ItemComvert_Main is 5. GetItem_Rady has no such partner; 1
    // more would give GetItems_Rady. The step changes before the task starts, since a task with
    // nothing to show can set the next step without waiting, and that must not be overwritten.
    ChangeMainState(static_cast<EMainState>(static_cast<int>(mainState) + 1));
    stepTask = Start((this->*step)());
}

void MenuPresent::RequestMenu(MenuDefine::EMenuType type, SceneArgs arguments)
{
    constexpr bool AddsHistory = false;
    ctrl->RequestChangeMenu(type, AddsHistory, std::move(arguments));
}

Task MenuPresent::ShowOverItemDialog()
{
    const Outcome<SysCmnSelectVariableDialogWindow::Result> answer;
    auto settings = OverItemDialog::Build(chackOverItemParam);
    settings.endCallback = answer.Setter();
    co_await GameManager::CreateSelectVariableWindow(std::move(settings));
    // CheckGetOverItem only adds to its result, so the old one must go once the dialog has been
    // built from it. Otherwise a mail that fits, tapped after one that did not, would still meet
    // the old flag and open this dialog again.
    chackOverItemParam.Clear();

    // No answer counts as an empty label. A label that is neither a sell tab nor the shop leads
    // back to the list.
    const std::string label = answer ? answer->label : std::string();
    if (const auto tab = OverItemDialog::SellTabOf(label)) {
        sellMenuSettings.tabType = *tab;
        ChangeMainState(EMainState::ChengeSellMenu_Rady);
    } else if (label == OverItemDialog::ShopLabel) {
        ChangeMainState(EMainState::ChengeShopMenu_Rady);
    } else {
        ChangeMainState(EMainState::SelectList);
    }
}

Task MenuPresent::ShowHistory()
{
    historyWindow->Open(mailSack.GetRecvMailList(Filter::Receipted));
    // The detail that it asks for is not shown in this edition.
    while (historyWindow && historyWindow->IsOpen()) {
        if (historyWindow->IsRequestViewDetail())
            historyWindow->ClearRequest();
        co_await NextFrame();
    }
    ChangeMainState(EMainState::SelectList);
}

Task MenuPresent::WaitForWindowEnd(Ref<SysWindow> window)
{
    // A window that no longer exists counts as ended; without that test the step could not finish.
    co_await WaitUntil([window] { return !window || window->IsEnd(); });
}

Task MenuPresent::ShowGetItem()
{
    std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> items;
    for (const auto& present : mailSack.GetRecvExpectPresentBulkList())
        items.push_back({present->PresentType(), present->PresentNum(), present->PresentContent()});
    // With nothing to show, or without the window, the step passes straight on, so the rest of the
    // chain still runs.
    if (!items.empty() && presentRecvListWindow) {
        presentRecvListWindow->Open(std::move(items),
                                    {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::PresentItem,
                                     .dialogTitle = MenuText("DIALOG_TITLE_GET_ITEMLIST"),
                                     .dialogComment = MenuText("DIALOG_COMMENT_GET_ITEMLIST")});
        co_await WaitForWindowEnd(presentRecvListWindow);
    }
    ChangeMainState(EMainState::ItemComvert_Rady);
}

Task MenuPresent::ItemComvert()
{
    SysCmnOverlapItemDialogWindow::Settings settings;
    for (const auto& reward : mailSack.GetRecvPresentConvertDataList())
        settings.AddData(reward);
    if (!settings.rewardList.empty() && overlapWindow) {
        overlapWindow->DialogOpen(settings.rewardList);
        co_await WaitForWindowEnd(overlapWindow);
    }
    ChangeMainState(EMainState::LimitBreakUnit_Rady);
}

Task MenuPresent::LimitBreakUnit()
{
    auto limitBreaks = mailSack.GetUnitLimitBreakInfoList();
    if (limitBreaks.empty()) {
        // Having no limit break is not a failure: the wardrobe items still have their turn.
        ChangeMainState(EMainState::GetCostume_Rady);
        co_return;
    }
    using namespace Flow::FlowLimitBreakUnit;
    const Outcome<Result> result;
    co_await Execute({.unitLimitBreakInfoList = std::move(limitBreaks), .parentMenu = this, .isGachaMode = true},
                     result.Setter());
    // Only success goes on to the costumes. A failure returns to the title if its error asks for
    // that; otherwise, or with no result at all, the screen goes back to the list and passes over
    // GetCostume.
    if (result && result->state == EResultState::Success)
        ChangeMainState(EMainState::GetCostume_Rady);
    else if (result && result->contactResult.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        ChangeMainState(EMainState::ReturnTitle_Rady);
    else
        ChangeMainState(EMainState::SelectList);
}

Task MenuPresent::GetCostume()
{
    std::vector<SysCmnItemListWithCommentDialogWindow::ItemParam> items;
    // The lists hold bare ids, so each entry counts as one piece and its kind is read from the id.
    // Pose items need their own list, as WardrobeKindOf knows only accessories and costumes.
    for (const std::string& id : masterDataList)
        items.push_back({WardrobeKindOf(id), 1, id});
    for (const std::string& id : poseItemDataList)
        items.push_back({EPresentType::PoseItem, 1, id});
    if (!items.empty() && presentRecvListWindow) {
        presentRecvListWindow->Open(std::move(items),
                                    {.dialogType = SysCmnItemListWithCommentDialogWindow::EDialogType::Costume,
                                     .dialogTitle = MenuText("DIALOG_TITLE_GETCOSTUME"),
                                     .dialogComment = MenuText("DIALOG_COMMENT_GETCOSTUME")});
        co_await WaitForWindowEnd(presentRecvListWindow);
    }
    ChangeMainState(EMainState::SelectList);
}

} // namespace VQX::Menu
