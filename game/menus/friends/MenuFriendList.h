#pragma once

#include "game/data/player/profile/UserFriendSack.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX {
class UIFriendListItem2;
}

namespace VQX::Menu {

// The player's friends and the requests to become one, on two tabs. A friend's row offers to end the friendship; a
// request's row answers it. In this edition the screen returns to the title as soon as it starts, nothing fills its
// entries, and the answers that would go to the server stop in their waits.
class MenuFriendList : public MenuListAll2 {
public:
    enum class TabType { FriendList, RequestList, Num };

    // The Main steps after a question wait for the server's answer; Max is the rest between actions.
    enum class EMainState : std::uint8_t {
        Max,
        DeleteChecke_Main,
        DeleteChecke_Redy,
        Delete_Redy,
        Delete_Main,
        DeleteFinish_Redy,
        DeleteFinish_Main,
        AllReject_Redy,
        Reject_Redy,
        Reject_Main,
        RejectFinish_Redy,
        RejectFinish_Main,
        Approval_Redy,
        Approval_Main,
        ApprovalFinish_Redy,
        ApprovalFinish_Main,
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EMainState MainState() const { return mainState; }
    TabType CurrentTab() const { return tabType; }
    int TargetUserID() const { return targetUserID; }

    // While a dialog of this screen is open, the screen and the status bar take no touches.
    bool nowDialogOpen() const { return _nowDialogOpen; }
    void SetNowDialogOpen(bool isOpen);

protected:
    void OnCreate() override;
    void OnUpdate() override;

    ListRules Rules() const override { return RulesOf(tabType); }
    void _UpdateSort() override { SortAndShow(tabType); }

    // The entries of both tabs.
    UserFriendSack& FriendSack() { return friendSack; }
    // Builds the rows of one tab from the entries, and fills them.
    void _CreateList(TabType tab);

private:
    using Page = RecycledPage<UserFriendData, UIFriendListItem2>;

    static ListRules RulesOf(TabType tab);
    void SortAndShow(TabType tab);
    void _ChangeTab(const std::string& label);
    void ShowFriends(const RecordList<UserFriendData>& kept, const RecordList<UserFriendData>& shown);
    void ShowRequests(const RecordList<UserFriendData>& shown);
    void FillFriendRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry);
    void FillRequestRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry);
    void FillRow(UIFriendListItem2& row, const std::shared_ptr<UserFriendData>& entry, bool isRequest);

    void _OpenDetailesInfo(int userID);
    Task AskAboutRequest(std::shared_ptr<UserFriendData> entry);
    Task AskAboutFriend(std::shared_ptr<UserFriendData> entry);
    void _OpenDeleteInfo(int userID);
    Task AskDecline();
    void OnApprove(int userID);
    void OnAllReject();
    Task AskAllReject();
    Task AskDeleteCheck();
    void _OnIcon(int userID);
    void OpenDetailsUnit(std::shared_ptr<UserUnitCardData> unit);
    void _PushIDSearch();

    // The action step, once a frame.
    void StepMainState();
    void ShowFinish(const char* titleId, const char* textId, EMainState waiting, bool refreshes);
    // A dialog with one button; the screen stays marked while it is open.
    Task OpenTextDialog(std::string title, std::string text, std::function<void()> callback);

    Ref<RectTransformGroup> textValueEx;
    Ref<TextController> textValueTitle;
    std::array<Page, static_cast<int>(TabType::Num)> pages;
    Ref<ButtonController> btnIDSearch;
    Ref<ButtonController> btnRejectAll;
    TabType tabType = TabType::FriendList;
    UserFriendSack friendSack;
    std::string deleteUser; // the decimal id of the friend that the player means to remove
    int targetUserID = -1;
    EMainState mainState = EMainState::Max;
    bool _nowDialogOpen = false;
};

EnumNames NamesOf(MenuFriendList::TabType);

} // namespace VQX::Menu
