#pragma once

#include "game/menus/lists/FormationRows.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

// Lists the player's formations. There are few of them, so each has a row of its own, which is hidden and moved.
class MenuFormationList : public MenuListAll2 {
public:
    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override { return ListRules::Formations(ListRules::Slot::FormationList); }
    void _UpdateSort() override;

private:
    void BuildRows();
    void UpdateIconData();
    void OpenDetails(int userFormationID);

    ListPage page;
    FormationRows itemList;
};

} // namespace VQX::Menu
