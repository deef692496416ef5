/*
 * Declares a list screen with recycled rows: StartUp has _UpdateGofuList size the page once the
 * amulets have arrived, and afterwards _UpdateSort changes what it shows.
 */
#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX {
// Declaring the name is enough, as it is only used for references and as a template argument here.
class UIAmuletListItem2;
}

namespace VQX::Menu {

// Lists the player's amulets, once the server has answered for them.
class MenuGofuList : public MenuListAll2 {
public:
    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override { return ListRules::Amulets(ListRules::Slot::AmuletList); }
    void _UpdateSort() override;

private:
    void _UpdateGofuList();
    void FillRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet);
    void _OpenDetailesGofuInfo(int userAmuletID);

    RecycledPage<UserAmuletData, UIAmuletListItem2> page;
};

} // namespace VQX::Menu
