/*
 * Defines the inventory screen on top of MenuListAll2. Each tab pairs a kind of player record with
 * a row widget in its own RecycledPage, and tabType tells the shared methods which of the pages to
 * work on. The Create methods set up a page, the Fill methods write one record into one row, and
 * _UpdateSort chooses the records to show.
 */
#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX {
class UIAmuletListItem2;
class UIItemListItem2;
class UIWeaponListItem2;
} // namespace VQX

namespace VQX::Menu {

// The inventory: the player's swords, amulets and items, on three tabs.
class MenuItemList : public MenuListAll2 {
public:
    // Num is no tab: it has no entry in ENUM_NAMES.
    enum class TabType { Weapon, Amulet, Item, Num };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;

    ListRules Rules() const override;
    void _UpdateSort() override;

private:
    void _CreateList(TabType tab);
    void CreateWeaponList();
    void CreateAmuletList();
    void CreateItemList();
    void FillWeaponRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword);
    void FillAmuletRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet);
    void FillItemRow(UIItemListItem2& row, std::shared_ptr<UserItemData> item);
    RowHandlers DetailHandlers();

    void _ChangeTab(const std::string& label);
    void _UpdateTab();
    void SetTextValueActive(bool isActive) const;

    void _OpenDetailesInfo(int userID);
    void OnSwordDetailsEnd(TaskHandle lockRequest);
    Task waitOkatanaLockConnection(TaskHandle lockRequest);

    // Changed by _ChangeTab alone.
    TabType tabType = TabType::Item;
    RecycledPage<UserWeaponData, UIWeaponListItem2> weaponPage;
    RecycledPage<UserAmuletData, UIAmuletListItem2> amuletPage;
    RecycledPage<UserItemData, UIItemListItem2> itemPage;
    // Filled while the lists are created, and released in CleanUp after the pages are cleared.
    KeptBundles bundleList;
};

EnumNames NamesOf(MenuItemList::TabType);

} // namespace VQX::Menu
