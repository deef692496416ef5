/*
 * Shows the player's swords, amulets and items as three tabbed lists. OnCreate attaches the pages
 * and the tabs, StartUp creates each list once, and _UpdateSort then decides which records are
 * shown and in what order. The methods share tabType: the rules, the counts, the sort and the
 * details windows go by it, so a tab has to be switched to before it is sorted. Picture bundles
 * gather in bundleList while the lists are created, and CleanUp releases them.
 */
#include "game/menus/inventory/MenuItemList.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UIItemListItem2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameManager::GetUserData;
using TabType = MenuItemList::TabType;

constexpr int RefinementLayersInUse = 2;
// Gives a name to the bool that the item list passes to FindShown.
constexpr bool ReadsMaster = true;

// Serves the three sacks alike, since each has GetSortInfo_ByCondition. _UpdateTab takes the count
// from the result, _UpdateSort the records.
template <class Sack>
auto Sorted(const Sack& sack, const ListRules& rules)
{
    return sack.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
}

// A row whose record has no master row has no icon.
bool IsLoading(const Ref<FramedIcon>& icon)
{
    return icon && icon->IsIconLoading();
}

void KeepPictureBundles(const Ref<FramedIcon>& icon)
{
    if (icon)
        icon->SetIconNotUnloadImage(true);
}

} // namespace

// These names must match the second argument of the AddTabPage calls in OnCreate, because StartUp
// switches tabs by them and _ChangeTab parses them back.
ENUM_NAMES(TabType, Weapon, Amulet, Item)

VQX_COMPONENT(MenuItemList, "VQX.Menu.MenuItemList");

void MenuItemList::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> group = ListGroup();
    group->Find<TextController>("Text_label")->SetText(MenuText("INVENTORY_TITLE"));
    weaponPage.Attach(group->Find("Scroll View_Okatana"));
    amuletPage.Attach(group->Find("Scroll View_Gohu"));
    itemPage.Attach(group->Find("Scroll View_Item"));

    SetSortButton(group);
    AddTabPage("御刀", "Weapon", weaponPage.PageObject());
    AddTabPage("護符", "Amulet", amuletPage.PageObject());
    AddTabPage("アイテム", "Item", itemPage.PageObject());
    // _ChangeTab is the one place that writes tabType, and it is reached through this callback.
    callbackChangeTab = Bind(this, &MenuItemList::_ChangeTab);
}

Task MenuItemList::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(arguments);
    // The screen opens on the last of these.
    for (const TabType tab : {TabType::Weapon, TabType::Amulet, TabType::Item}) {
        // The switch comes first because _UpdateSort sorts whatever tabType names, while
        // _CreateList is told its tab.
        ChangeTabPage(std::string(NameOf(tab)));
        _CreateList(tab);
        _UpdateSort();
    }
    co_await OpenAnimation();
}

Task MenuItemList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(arguments);
    // The pages are cleared before the bundles that their icons draw on are released.
    weaponPage.Clear();
    amuletPage.Clear();
    itemPage.Clear();
    bundleList.Release();
}

void MenuItemList::_CreateList(TabType tab)
{
    if (tab == TabType::Weapon)
        CreateWeaponList();
    else if (tab == TabType::Amulet)
        CreateAmuletList();
    else
        CreateItemList();
}

void MenuItemList::CreateWeaponList()
{
    const UserWeaponSack& swords = GetUserData().WeaponSack();
    for (const auto& sword : swords.DataList()) {
        // A sword without a master row adds no bundles, but it still counts in Num(), so the page
        // is built with it included.
        if (!sword->readMasterWeapon)
            continue;
        for (const std::string& character : sword->readMasterWeapon->GetEquipmentCharaIdList())
            bundleList.Add(UIDefine::CreateEquipCharaIconBundleName(UIDefine::CreateEquipCharaImageID(character)));
    }
    // The size is that of the whole sack, not of the sorted result, so a later change of the
    // conditions needs no new list. The last argument tells whether a row's icon is still loading.
    weaponPage.Build(swords.Num(), Bind(this, &MenuItemList::FillWeaponRow),
                     [](UIWeaponListItem2& row) { return IsLoading(row.WeaponIcon()); });
}

void MenuItemList::CreateAmuletList()
{
    // One common bundle is added here, where the other two lists add bundles record by record.
    bundleList.Add(UIDefine::CMN_ICON_BUNDLE_NAME);
    amuletPage.Build(GetUserData().AmuletSack().DataNum(), Bind(this, &MenuItemList::FillAmuletRow),
                     [](UIAmuletListItem2& row) { return IsLoading(row.AmuletIcon()); });
}

void MenuItemList::CreateItemList()
{
    const UserItemSack& items = GetUserData().ItemSack();
    for (const auto& item : items.DataList()) {
        if (const auto master = GameManager::GetMasterData_Item(item->MasterItemID()))
            bundleList.Add(UIDefine::CreateItemIconBundleName(master->IconPictureMasterID()));
    }
    itemPage.Build(items.Num(), Bind(this, &MenuItemList::FillItemRow),
                   [](UIItemListItem2& row) { return IsLoading(row.ItemIcon()); });
}

void MenuItemList::FillWeaponRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword)
{
    row.Icon()->SetParentScrollRect(weaponPage.View());
    row.SetEquipIconNotUnloadImage(true);
    row.SetData(sword);
    // The row hands on the player's own record ID, not a master ID; _OpenDetailesInfo looks the
    // sword up by it.
    BindRowButtons(row, sword->UserWeaponID(), DetailHandlers());
    // Both marks are set to true or false at every fill, so a row that showed another sword before
    // keeps no old mark.
    row.SetEquipIconActive(sword->IsEquip());
    row.SetReliefEquipIconActive(sword->IsReliefEquip());
}

void MenuItemList::FillAmuletRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet)
{
    row.Icon()->SetParentScrollRect(amuletPage.View());
    row.SetData(amulet);
    KeepPictureBundles(row.AmuletIcon());
    BindRowButtons(row, amulet->UserAmuletID(), DetailHandlers());
    row.SetEquipIconActive(amulet->IsEquip());
    row.SetReliefEquipIconActive(amulet->IsReliefEquip());
}

void MenuItemList::FillItemRow(UIItemListItem2& row, std::shared_ptr<UserItemData> item)
{
    row.Icon()->SetParentScrollRect(itemPage.View());
    row.SetData(item);
    KeepPictureBundles(row.ItemIcon());
    BindRowButtons(row, item->UserItemID(), DetailHandlers());
}

RowHandlers MenuItemList::DetailHandlers()
{
    // A tap and a hold open the same details window.
    const auto openDetails = Bind(this, &MenuItemList::_OpenDetailesInfo);
    return {.onTap = openDetails, .onHold = openDetails};
}

ListRules MenuItemList::Rules() const
{
    if (tabType == TabType::Weapon)
        return ListRules::Weapons(ListRules::Slot::WeaponList, RefinementLayersInUse);
    if (tabType == TabType::Amulet)
        return ListRules::Amulets(ListRules::Slot::AmuletList, RefinementLayersInUse);
    // Whatever is neither Weapon nor Amulet is treated as Item, here as in the other branches on
    // tabType.
    return ListRules::Items(ListRules::Slot::ItemList, RefinementLayersInUse);
}

void MenuItemList::_ChangeTab(const std::string& label)
{
    // "Amulet" gives TabType::Amulet; a label that names no tab leaves tabType as it was.
    tabType = ParseEnum<TabType>(label).value_or(tabType);
    // The item tab hides these parts, and _UpdateTab shows no counts for it.
    SetTextValueActive(tabType != TabType::Item);
    // The rows are not sorted again on a switch: each page keeps what its last _UpdateSort showed.
    _UpdateTab();
}

void MenuItemList::SetTextValueActive(bool isActive) const
{
    for (const char* part : {"ValueObj_WithImage_Owned", "Image", "Text_Label"})
        ListGroup()->Find(part)->SetActive(isActive);
}

// The counts and the header, without the rows.
void MenuItemList::_UpdateTab()
{
    const UserData& player = GetUserData();
    const ListRules rules = Rules();
    // The first number comes from the sorted result, not from the sack, so it follows the tab's
    // conditions; the second is the sack's limit.
    if (tabType == TabType::Weapon)
        ShowCounts(Sorted(player.WeaponSack(), rules).DisplayNum(), player.WeaponSack().Limit());
    else if (tabType == TabType::Amulet)
        ShowCounts(Sorted(player.AmuletSack(), rules).DisplayNum(), player.AmuletSack().Limit());
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits());
}

// Refreshes the current tab only. It runs for each tab in StartUp, then again when an amulet's
// details end and after a sword's lock request.
void MenuItemList::_UpdateSort()
{
    _UpdateTab();
    const UserData& player = GetUserData();
    const ListRules rules = Rules();
    if (tabType == TabType::Weapon) {
        // The second argument is a text key, which takes its NARROW form while isRefine() holds.
        weaponPage.Show(FindShown(Sorted(player.WeaponSack(), rules), &UserData::GetUserData_Weapon_ByID),
                        isRefine() ? "BLANK_PROPERTY_WEAPON_NARROW" : "BLANK_PROPERTY_WEAPON");
    } else if (tabType == TabType::Amulet) {
        amuletPage.Show(FindShown(Sorted(player.AmuletSack(), rules), &UserData::GetUserData_Amulet_ByID),
                        isRefine() ? "BLANK_PROPERTY_GOFU_NARROW" : "BLANK_PROPERTY_GOFU");
    } else {
        itemPage.Show(FindShown(Sorted(player.ItemSack(), rules), &UserData::GetUserData_Item_ByID, ReadsMaster),
                      isRefine() ? "BLANK_PROPERTY_NARROW" : "BLANK_PROPERTY");
    }
}

// The ID is read as a record of the current tab's kind, so 7 means sword 7 on one tab and item 7
// on another. A sword's window reports through OnSwordDetailsEnd, an amulet's sorts the list
// directly, and an item's reports nothing.
void MenuItemList::_OpenDetailesInfo(int userID)
{
    const UserData& player = GetUserData();
    if (tabType == TabType::Weapon) {
        GameManager::CreateDetailsWeaponWindow({.data = player.GetUserData_Weapon_ByID(userID),
                                                .endCallback = Bind(this, &MenuItemList::OnSwordDetailsEnd)});
    } else if (tabType == TabType::Amulet) {
        GameManager::CreateDetailsGofuWindow({.amuletData = player.AmuletSack().GetData_ByUserAmuletID(userID, true),
                                              .endCallback = Bind(this, &MenuItemList::_UpdateSort)});
    } else {
        GameManager::CreateDetailsItemWindow({.data = player.GetUserData_Item_ByID(userID)});
    }
}

void MenuItemList::OnSwordDetailsEnd(TaskHandle lockRequest)
{
    Start(waitOkatanaLockConnection(std::move(lockRequest)));
}

Task MenuItemList::waitOkatanaLockConnection(TaskHandle lockRequest)
{
    // Input goes off both here and at the menu root, so the list cannot be used while the request
    // is running. The sort comes after the wait, to show the request's outcome, and before input
    // returns. Each switch turned off here has to be turned on again below.
    SetRaycastEnable(false);
    ctrl->SetIsRaycaterEnable(false);
    co_await lockRequest;
    _UpdateSort();
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

} // namespace VQX::Menu
