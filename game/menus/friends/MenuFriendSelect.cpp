#include "game/menus/friends/MenuFriendSelect.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "game/core/save/TutorialState.h"
#include "game/data/player/UserData.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/friends/OpenDetailWindow.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuFriendSelect, "VQX.Menu.MenuFriendSelect");

void MenuFriendSelect::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> group = ListGroup();
    textTitle = group->Find<TextController>("Text_label");
    reliefDescription = group->Find<TextController>("Text_label (1)");
    page.Attach(group->Find("Scroll View_friend"));
    SetSortButton(group);
}

Task MenuFriendSelect::StartUp(SceneArgs arguments)
{
    // Choosing a battle friend is cut from this edition: the screen returns to the title, even if it is stopped.
    const ScopeExit returnTitle([screen = Ref(this)] {
        if (screen)
            screen->RequestReturnTitle();
    });
    co_await MenuListAll2::StartUp(std::move(arguments));
}

Task MenuFriendSelect::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    page.Clear();
}

void MenuFriendSelect::RequestReturnTitle()
{
    if (ctrl)
        ctrl->RequestReturnTitle();
}

void MenuFriendSelect::_UpdateList(std::string boost)
{
    boostID = std::move(boost);
    page.Build(static_cast<int>(battleFriendSack.Num()), Bind(this, &MenuFriendSelect::FillRow),
               [](UIFriendListItem2&) { return false; });
    _UpdateSort();
}

void MenuFriendSelect::_UpdateSort()
{
    const ListRules rules = Rules();
    const auto sorted =
        battleFriendSack.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), rules.Bits(1));
    ShowSortBtn(rules);
    RecordList<UserFriendData> shown;
    for (const int userID : sorted.DisplayIds()) {
        if (auto entry = battleFriendSack.GetDataByID(userID))
            shown.push_back(std::move(entry));
    }
    page.Show(std::move(shown), "BLANK_FRIEND_SELECT");
}

void MenuFriendSelect::FillRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry)
{
    row.SetData(entry, ctrl, boostID);
    const int userID = entry->UserID();
    BindRowButton(
        row.Button(), userID,
        {.onTap = Bind(this, &MenuFriendSelect::_OnItem), .onHold = Bind(this, &MenuFriendSelect::_OpenDetailesInfo)});
    BindRowButton(row.IconButton(), userID, {.onTap = Bind(this, &MenuFriendSelect::_OnIcon)});
    const auto& shown = page.Shown();
    RefreshItem(static_cast<int>(std::ranges::find(shown, entry) - shown.begin()), row);
}

// A tutorial points at a row by its place in the list.
void MenuFriendSelect::RefreshItem(int index, UIFriendListItem2& row) const
{
    row.GetGameObject()->GetOrAddComponent<AdventureButtonReceiver>()->LabelID =
        Substitute(TutorialLabel::BTN_RCV_FRIEND_DATA, FormatNumber(index, "00"));
}

void MenuFriendSelect::_OnItem(int userID)
{
    GameManager::GetUserData().SetBattleFriendUserID(userID);
    SMenuPartySettings settings = nextPartySettings;
    if (const auto entry = userID != 0 ? battleFriendSack.GetDataByID(userID) : nullptr)
        settings.friendData = entry->Profile();
    ctrl->RequestChangeMenu_Party(settings);
}

void MenuFriendSelect::_OnIcon(int userID)
{
    Log::Info("_OnIcon:{0}", userID);
    if (GetTutorialState().isRun)
        return;
    const auto entry = battleFriendSack.GetDataByID(userID);
    OpenDetailsUnit(entry && entry->Profile() ? entry->Profile()->UnitCardData() : nullptr);
}

void MenuFriendSelect::OpenDetailsUnit(std::shared_ptr<UserUnitCardData> unit)
{
    GameManager::CreateDetailsUnitWindow({.data = std::move(unit), .useStrengtheBtn = false, .useLockBtn = false},
                                         true);
}

void MenuFriendSelect::_OpenDetailesInfo(int userID)
{
    if (GetTutorialState().isRun)
        return;
    const auto entry = battleFriendSack.GetDataByID(userID);
    Start(OpenDetailWindow::FriendUser(entry, entry ? entry->Profile() : nullptr,
                                       GameManager::GetResidentText("CMN_WINDOW_USER_INFO_TITLE")));
}

} // namespace VQX::Menu
