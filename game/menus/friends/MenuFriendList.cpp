/*
 * Shows the player's friends and the requests that await an answer on two tabs, both drawn from
 * friendSack, and turns taps on the rows into questions and actions. SortAndShow runs one sorted
 * query, filters it by the tab's status and hands the result to that tab's page. Taps on a row's
 * buttons either set mainState directly or start a coroutine that opens a window and leaves its
 * answer there. OnUpdate then picks the state up through StepMainState. While _nowDialogOpen is
 * set the screen takes no touches, so a path that sets it has to clear it again.
 */
#include "game/menus/friends/MenuFriendList.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/save/TutorialState.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Levels.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/friends/MenuFriendIDSearch.h"
#include "game/menus/friends/SysFriendAllowWindow.h"
#include "game/menus/friends/SysFriendDeleteWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuFriendList, "VQX.Menu.MenuFriendList");
ENUM_NAMES(MenuFriendList::TabType, FriendList, RequestList, Num)

namespace {

using GameDefine::EFriendStatus;
using EMainState = MenuFriendList::EMainState;
using TabType = MenuFriendList::TabType;
using Slot = GameManager::ESceneUseSort;

constexpr std::string_view ButtonSetPath = "anchor_buttonSets/anim_buttonSets";
constexpr std::string_view TabBadgePath = "gfx/Asset_Updata";

// The tabs split one sack by status: requests still wait, friends are accepted. A value other than
// RequestList counts as the friend tab.
EFriendStatus StatusOf(TabType tab)
{
    return tab == TabType::RequestList ? EFriendStatus::Wait : EFriendStatus::Accept;
}

// The number of friends that the player's rank allows, or a dash for a rank that the master data lacks.
std::string FriendLimitText()
{
    const auto rank = GameManager::GetMasterSack().GetRank(GameManager::GetUserData().UserRank());
    return rank ? std::to_string(rank->MaxFriend()) : Parts::Dash;
}

// A friend window's extended end callback, which keeps the label of the press that ended it.
auto FirstLabelInto(Outcome<std::string> pushed)
{
    // The lambda holds a copy of the Outcome, and the caller reads its own one after the window
    // ends, so the two must share their result. With no labels nothing is set, and the caller sees
    // an unanswered window.
    return [pushed](const std::vector<std::string>& labels) {
        if (!labels.empty())
            pushed.Set(labels.front());
    };
}

bool IsTutorialRunning()
{
    return GetTutorialState().isRun;
}

} // namespace

void MenuFriendList::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> group = ListGroup();
    pages[static_cast<int>(TabType::FriendList)].Attach(group->Find("Scroll View_friend"));
    pages[static_cast<int>(TabType::RequestList)].Attach(group->Find("Scroll View_request"));

    // The enum's name serves as the tab's label, which _ChangeTab parses back into a TabType. The
    // indices 0 and 1 here have to agree with the enum values used to attach the pages above.
    AddTabPage("フレンド", std::string(NameOf(TabType::FriendList)), pages[0].PageObject());
    AddTabPage("申請", std::string(NameOf(TabType::RequestList)), pages[1].PageObject());
    // Nothing in this edition fills the badges.
    for (const Ref<GameObject>& tab : group->Find("Asset_CMNButtonTab/Content")->Children()) {
        if (const Ref<GameObject> badge = tab->Find(TabBadgePath))
            badge->SetActive(false);
    }
    callbackChangeTab = Bind(this, &MenuFriendList::_ChangeTab);

    textValueTitle = group->Find<TextController>("Text_Label");
    textValueEx = CountGroup();
    SetSortButton(group);

    const Ref<GameObject> buttons = Find(ButtonSetPath);
    btnIDSearch = buttons->Find<ButtonController>("BUTTON_ID");
    btnIDSearch->SetPushCallback(Bind(this, &MenuFriendList::_PushIDSearch));
    btnRejectAll = buttons->Find<ButtonController>("Button_Rejection_All");
    btnRejectAll->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    btnRejectAll->SetPushCallback(Bind(this, &MenuFriendList::OnAllReject));
    tabType = TabType::FriendList;
}

Task MenuFriendList::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(std::move(arguments));
    // The friend list is cut from this edition.
    ctrl->RequestReturnTitle();
}

Task MenuFriendList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    co_await ctrl->UnLoadMenuVoice();
    for (Page& page : pages)
        page.Clear();
}

void MenuFriendList::SetNowDialogOpen(bool isOpen)
{
    // Only a real change reaches SetRaycastEnable, so repeated calls with the same value do
    // nothing. ShowFinish relies on this: its callback clears the flag, and OpenTextDialog clears
    // it once more when the window has ended.
    if (std::exchange(_nowDialogOpen, isOpen) != isOpen)
        SetRaycastEnable(!isOpen);
}

// Both refinement words go to the dialog and back.
ListRules MenuFriendList::RulesOf(TabType tab)
{
    // Each tab has its own sort slot, so the friends and the requests are ordered and refined by
    // separate rules.
    return ListRules::Friends(tab == TabType::RequestList ? Slot::FriendRequestList : Slot::FriendList, 2);
}

// ---- The lists

void MenuFriendList::_CreateList(TabType tab)
{
    Page& page = pages[static_cast<int>(tab)];
    // The two fill methods must keep the same signature, because one pointer variable holds
    // either. The build sets up how rows are filled; SortAndShow then supplies the entries.
    const auto fill = tab == TabType::RequestList ? &MenuFriendList::FillRequestRow : &MenuFriendList::FillFriendRow;
    page.Build(UIScrollSet::FillView, Bind(this, fill), [](UIFriendListItem2&) { return false; });
    SortAndShow(tab);
}

void MenuFriendList::_ChangeTab(const std::string& label)
{
    // A label that names no tab leaves the current one in place.
    tabType = ParseEnum<TabType>(label).value_or(tabType);
    // Rejecting all makes sense only for requests, so the button is hidden on the friend tab.
    // Whether it can be pressed is decided in ShowRequests.
    Parts::Show(btnRejectAll, tabType == TabType::RequestList);
    _UpdateSort();
}

void MenuFriendList::SortAndShow(TabType tab)
{
    const ListRules rules = RulesOf(tab);
    const auto sorted = friendSack.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), rules.Bits(1));
    // Both lists keep the sorted order. kept holds each entry of the tab's status, shown only
    // those that the refinement lets through. With five friends of whom two are refined away, kept
    // has five entries and shown has three.
    RecordList<UserFriendData> kept;
    RecordList<UserFriendData> shown;
    for (const FriendSortItemInfo& item : sorted.sortItemInfos) {
        if (item.status != StatusOf(tab))
            continue;
        // The sort result carries just ids, so an id that the sack does not hold is skipped and
        // counts in neither list.
        const auto entry = friendSack.GetDataByID(item.id);
        if (!entry)
            continue;
        kept.push_back(entry);
        if (item.isDisplay)
            shown.push_back(entry);
    }
    ShowSortBtn(rules);
    if (tab == TabType::RequestList)
        ShowRequests(shown);
    else
        ShowFriends(kept, shown);
}

void MenuFriendList::ShowFriends(const RecordList<UserFriendData>& kept, const RecordList<UserFriendData>& shown)
{
    // An empty page has two texts: one for a refinement that may have hidden the entries, one for
    // having none.
    pages[static_cast<int>(TabType::FriendList)].Show(shown, isRefine() ? "BLANK_FRIEND_NARROW" : "BLANK_FRIEND");
    textValueTitle->SetText("フレンド数");
    textValueEx->SetPinHide(false);
    // The count comes from kept, because the number of friends measured against the rank's limit
    // must not shrink when the list is refined. Five friends with three on display still read as
    // 5.
    textValueEx->SetText("leftValue", std::to_string(kept.size()));
    textValueEx->SetText("rightValue", FriendLimitText());
}

void MenuFriendList::ShowRequests(const RecordList<UserFriendData>& shown)
{
    pages[static_cast<int>(TabType::RequestList)].Show(shown, isRefine() ? "BLANK_FRIEND_REQUEST_NARROW"
                                                                         : "BLANK_FRIEND_REQUEST");
    textValueTitle->SetText("申請数");
    // Requests have no limit to compare with, so the left value is emptied and the right one
    // carries the count. Unlike the friend count it follows the refinement: five requests with two
    // hidden read as 3.
    textValueEx->SetPinHide(true);
    textValueEx->SetText("leftValue", "");
    textValueEx->SetText("rightValue", std::to_string(shown.size()));
    // Follows the rows on display, so a refinement that hides each request also disables the
    // button.
    btnRejectAll->SetEnable(!shown.empty());
}

void MenuFriendList::FillFriendRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry)
{
    FillRow(row, entry, false);
}

void MenuFriendList::FillRequestRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry)
{
    FillRow(row, entry, true);
    // A veto asks for confirmation first, whereas an approval is put into mainState at once.
    BindRowButton(row.VetoButton(), entry->UserID(), {.onTap = Bind(this, &MenuFriendList::_OpenDeleteInfo)});
    BindRowButton(row.ApprovalButton(), entry->UserID(), {.onTap = Bind(this, &MenuFriendList::OnApprove)});
}

void MenuFriendList::FillRow(UIFriendListItem2& row, const std::shared_ptr<UserFriendData>& entry, bool isRequest)
{
    row.SetData(entry, ctrl);
    BindRowButton(row.Button(), entry->UserID(), {.onTap = Bind(this, &MenuFriendList::_OpenDetailesInfo)});
    BindRowButton(row.IconButton(), entry->UserID(), {.onTap = Bind(this, &MenuFriendList::_OnIcon)});
    // Set on each fill in both directions, so the result does not depend on what the row showed
    // before.
    Parts::Show(row.VetoButton(), isRequest);
    Parts::Show(row.ApprovalButton(), isRequest);
}

// ---- The rows' buttons

void MenuFriendList::_OpenDetailesInfo(int userID)
{
    const auto entry = friendSack.GetDataByID(userID);
    // A tap is dropped during the tutorial, while another dialog is open, or when the sack has no
    // such user.
    if (IsTutorialRunning() || _nowDialogOpen || !entry)
        return;
    // Set before the coroutine starts, so that a second tap cannot open a second window.
    SetNowDialogOpen(true);
    targetUserID = entry->UserID();
    if (tabType == TabType::RequestList) {
        Start(AskAboutRequest(entry));
    } else {
        // Kept as text for AskDeleteCheck, which turns it back into a number: 42 is stored as "42"
        // and read as 42.
        deleteUser = std::to_string(userID);
        Start(AskAboutFriend(entry));
    }
}

// A window that ends unanswered leaves the state as it is, and the screen takes touches again.
Task MenuFriendList::AskAboutRequest(std::shared_ptr<UserFriendData> entry)
{
    const Outcome<std::string> pushed;
    co_await GameManager::CreateFriendAllowWindow(
        {.dialogTitle = GameManager::GetResidentText("CMN_WINDOW_USER_INFO_TITLE"),
         .dialogComment = GameManager::GetResidentText("FRIEND_ALLOW_COMMENT"),
         .friendData = std::move(entry),
         .endCallBackEX = FirstLabelInto(pushed)});
    // Touches are allowed again before the answer is looked at, so this holds for each answer and
    // for none.
    SetNowDialogOpen(false);
    if (pushed && *pushed == SysFriendAllowWindow::LABEL_APPROVAL)
        mainState = EMainState::Approval_Redy;
    else if (pushed && *pushed == SysFriendAllowWindow::LABEL_REJECTION)
        mainState = EMainState::Reject_Redy;
}

Task MenuFriendList::AskAboutFriend(std::shared_ptr<UserFriendData> entry)
{
    const Outcome<std::string> pushed;
    co_await GameManager::CreateFriendDeleteWindow({.dialogTitle = GameManager::GetResidentText("FRIEND_DELETE_TITLE"),
                                                    .friendData = std::move(entry),
                                                    .endCallBackEX = FirstLabelInto(pushed)});
    SetNowDialogOpen(false);
    // Choosing delete here does not delete yet. It leads to DeleteChecke_Redy, where StepMainState
    // starts a second question that names the friend.
    if (pushed && *pushed == SysFriendDeleteWindow::LABEL_DELETE)
        mainState = EMainState::DeleteChecke_Redy;
}

// Despite its name this declines a request: it is bound to the veto button, and a yes leads to the
// Reject states, not the Delete ones.
void MenuFriendList::_OpenDeleteInfo(int userID)
{
    targetUserID = userID;
    Start(AskDecline());
}

Task MenuFriendList::AskDecline()
{
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({.text = MenuText("FRIEND_DELETE_CHECK"), .endCallback = answer.Setter()});
    // Any other answer leaves mainState untouched.
    if (IsYes(answer))
        mainState = EMainState::Reject_Redy;
}

void MenuFriendList::OnApprove(int userID)
{
    targetUserID = userID;
    mainState = EMainState::Approval_Redy;
}

void MenuFriendList::OnAllReject()
{
    Start(AskAllReject());
}

Task MenuFriendList::AskAllReject()
{
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({.title = MenuText("FRIEND_ALL_REJECT_TITLE"),
                                              .text = MenuText("FRIEND_ALL_REJECT_TEXT"),
                                              .endCallback = answer.Setter()});
    // Max is the idle value, for which StepMainState does nothing. A no, or a window closed
    // without an answer, therefore ends the matter here.
    mainState = IsYes(answer) ? EMainState::AllReject_Redy : EMainState::Max;
    SetNowDialogOpen(false);
}

void MenuFriendList::_OnIcon(int userID)
{
    Log::Info("_OnIcon:{0}", userID);
    const auto entry = friendSack.GetDataByID(userID);
    // The unit hangs on the friend's profile, so a missing entry or a missing profile gives a null
    // unit, which is passed on to the window.
    OpenDetailsUnit(entry && entry->Profile() ? entry->Profile()->UnitCardData() : nullptr);
}

void MenuFriendList::OpenDetailsUnit(std::shared_ptr<UserUnitCardData> unit)
{
    GameManager::CreateDetailsUnitWindow({.data = std::move(unit), .useStrengtheBtn = false, .useLockBtn = false},
                                         true);
}

// ---- The search dialog

void MenuFriendList::_PushIDSearch()
{
    // The dialog opens only while the menu root waits for a request. The step set below makes a
    // second press return here until the dialog's end callback restores RequestWait.
    if (ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    // These callbacks capture the menu root instead of this screen and test it before use, because
    // they run later, when the load has finished or the dialog closes.
    const auto adopt = [root = ctrl](const std::string&, const std::string&, Ref<SceneNode> node) {
        // A loaded node that is not the expected dialog is left alone.
        const Ref<MenuFriendIDSearch> dialog = node.As<MenuFriendIDSearch>();
        if (!dialog || !root)
            return;
        dialog->SetCtrl(root);
        dialog->SetTargetCamera(GameManager::UICamera());
        dialog->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START);
        dialog->SetEndCallBack([root] {
            if (root)
                root->SetStep(MenuSceneCtrl::EStep::RequestWait);
        });
    };
    const auto returnTitle = [root = ctrl](const ContactResult&) {
        if (root)
            root->RequestReturnTitle();
    };
    // The scene name must be the one that the dialog passes to UnLoadChildScene when it closes.
    ctrl->LoadChildScene<MenuFriendIDSearch>({.assetName = MenuFriendIDSearch::SceneName,
                                              .addComponentObjectName = MenuFriendIDSearch::CanvasName,
                                              .loadedChildSceneCallback = adopt},
                                             false, returnTitle);
}

// ---- The action step

void MenuFriendList::OnUpdate()
{
    MenuListAll2::OnUpdate();
    StepMainState();
}

void MenuFriendList::StepMainState()
{
    // A Redy state lasts for one step. It is replaced in the same call that sees it, so its dialog
    // is started once and not on each update. States without a case of their own, such as the Main
    // ones and Max, fall to the default and just wait.
    switch (mainState) {
    case EMainState::DeleteChecke_Redy:
        // The state changes before the coroutine starts, so an answer written by AskDeleteCheck
        // cannot be overwritten here.
        mainState = EMainState::DeleteChecke_Main;
        Start(AskDeleteCheck());
        break;
    case EMainState::Delete_Redy:
        mainState = EMainState::Delete_Main;
        break;
    case EMainState::DeleteFinish_Redy:
        ShowFinish("FRIEND_DELETE_TITLE", "FRIEND_DELETE_COMEMNT", EMainState::Delete_Main, true);
        break;
    case EMainState::AllReject_Redy:
    case EMainState::Reject_Redy:
        mainState = EMainState::Reject_Main;
        break;
    case EMainState::RejectFinish_Redy:
        ShowFinish("FRIEND_REJECT_TITLE", "FRIEND_REJECT_COMEMNT", EMainState::RejectFinish_Main, false);
        break;
    case EMainState::Approval_Redy:
        mainState = EMainState::Approval_Main;
        break;
    case EMainState::ApprovalFinish_Redy:
        ShowFinish("FRIEND_APPROVAL_TITLE", "FRIEND_APPROVAL_COMEMNT", EMainState::ApprovalFinish_Main, false);
        break;
    default:
        break;
    }
}

// The friend's name goes into the question.
Task MenuFriendList::AskDeleteCheck()
{
    // The friend is looked up again by id, since only the id was kept from the tap. If the entry,
    // its profile or its player data is gone, the question is still asked, with an empty name.
    const auto entry = friendSack.GetDataByID(std::atoi(deleteUser.c_str()));
    const auto& player = entry && entry->Profile() ? entry->Profile()->PlayerMixiedData() : nullptr;
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = MenuText("FRIEND_DELETE_CHECK_TITLE"),
         .text = Format(MenuText("FRIEND_DELETE_CHECK_COMEMNT"), player ? player->UserName() : ""),
         .leftButtonText = MenuText("FRIEND_DELETE_CHECK_DIALOG_LEFT_BUTTON"),
         .leftButtonLabel = "NO",
         .rightButtonText = MenuText("FRIEND_DELETE_CHECK_DIALOG_RIGHIT_BUTTON"),
         .endCallback = answer.Setter()});
    if (IsYes(answer)) {
        mainState = EMainState::Delete_Redy;
    } else {
        // Back to idle, with touches allowed, so the player can pick another friend.
        mainState = EMainState::Max;
        SetNowDialogOpen(false);
    }
}

// The dialog that tells of a finished action. Its close ends the action.
void MenuFriendList::ShowFinish(const char* titleId, const char* textId, EMainState waiting, bool refreshes)
{
    // Leaves the Redy state before the dialog opens; otherwise the next update would open another
    // one.
    mainState = waiting;
    // The callback holds a Ref to the screen and tests it, as the screen may be gone by the time
    // the player closes the dialog. When asked to, it refreshes the list first, then sets the idle
    // state and lets touches through.
    Start(OpenTextDialog(MenuText(titleId), MenuText(textId), [screen = Ref(this), refreshes] {
        if (!screen)
            return;
        if (refreshes)
            screen->_UpdateSort();
        screen->mainState = EMainState::Max;
        screen->SetNowDialogOpen(false);
    }));
}

Task MenuFriendList::OpenTextDialog(std::string title, std::string text, std::function<void()> callback)
{
    // Blocks touches for exactly as long as the window is awaited, so callers need not set the
    // flag themselves.
    SetNowDialogOpen(true);
    co_await GameManager::CreateDecideWindow(
        {.title = std::move(title), .text = std::move(text), .endCallback = std::move(callback)});
    SetNowDialogOpen(false);
}

} // namespace VQX::Menu
