#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX {
class UIWeaponListItem2;
}

namespace VQX::Menu {

// The player's swords: to look at, to choose one to reinforce, or to choose one for the limit break.
class MenuOkatanaList : public MenuListAll2 {
public:
    enum class ProcessType { List, Strengthe, LimitBreak };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    ProcessType Mode() const { return procType; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override { return ListRules::Weapons(ListRules::Slot::WeaponList); }
    void _UpdateSort() override;
    void OnSortOrder() override;

private:
    // With `isLimitBreak`, only swords that may go past level 6, in the limit break's order and unrefined.
    void UpdateSort(bool isLimitBreak);
    void ShowTitle();
    void KeepEquipIconBundles();
    void FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword);
    // Whether the mode lets the sword be chosen: one that may not carries the shortage text and takes no press.
    bool IsChoosable(const UserWeaponData& sword) const;

    void OpenReinforcement(int userWeaponID);
    void PickForLimitBreak(int userWeaponID);
    void OpenDetails(int userWeaponID);
    Task RefreshAfterDetails(TaskHandle window);
    void Refresh();

    ProcessType procType = ProcessType::List;
    bool doSort = false;
    RecycledPage<UserWeaponData, UIWeaponListItem2> page;
    KeptBundles bundleEquipIconList;
};

} // namespace VQX::Menu
