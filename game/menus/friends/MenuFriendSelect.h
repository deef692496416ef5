#pragma once

#include "game/data/player/profile/UserFriendSack.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/menus/party/PartySettings.h"

namespace VQX {
class UIFriendListItem2;
}

namespace VQX::Menu {

// The list from which the player borrows another player's unit for a quest, on the way to the party screen. In this
// edition the screen returns to the title as soon as it starts, and nothing fills its candidates.
class MenuFriendSelect : public MenuListAll2 {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;

    ListRules Rules() const override { return ListRules::Friends(ListRules::Slot::FriendSelectList, 2); }
    void _UpdateSort() override;

    // Shows the candidates, whose units carry the marks of that boost.
    void _UpdateList(std::string boostID);
    void RequestReturnTitle();

    UserFriendSack battleFriendSack;
    SMenuPartySettings nextPartySettings; // for the party screen that follows

private:
    void FillRow(UIFriendListItem2& row, std::shared_ptr<UserFriendData> entry);
    void RefreshItem(int index, UIFriendListItem2& row) const;
    void _OnItem(int userID);
    void _OnIcon(int userID);
    void _OpenDetailesInfo(int userID);
    void OpenDetailsUnit(std::shared_ptr<UserUnitCardData> unit);

    Ref<TextController> textTitle;
    Ref<TextController> reliefDescription;
    RecycledPage<UserFriendData, UIFriendListItem2> page;
    std::string boostID;
};

} // namespace VQX::Menu
