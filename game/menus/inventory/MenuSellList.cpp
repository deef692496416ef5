/*
 * Runs the menu in which the player sells support cards, swords, amulets and items, one tab at a
 * time. Picks gather in selectItemList, an ordered list for each tab, and row marks, totals and
 * buttons are redrawn from it. The field step drives the flow: a handler sets a Ready step,
 * OnUpdate turns it into the matching Main step and starts a coroutine, and that coroutine sets
 * the step that follows. Cards and equipment pass an optional warning, a confirming dialog, the
 * money limit and then the server request, while an item starts at its own dialog. Player data
 * changes once the server has accepted the sale.
 */
#include "game/menus/inventory/MenuSellList.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/Display.h"
#include "game/core/define/Limits.h"
#include "game/core/run/InputLock.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Amulet.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/ShopRecords.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/inventory/MenuSellDialogs.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/network/calls/ShopCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UIItemListItem2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/costs/SysCmnPossessionConfirmDialogWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Menu {
namespace {

using GameManager::GetUserData;
using TabType = MenuSellList::TabType;
using EStep = MenuSellList::EStep;
using Sound = SoundDefine::ESECommonUI;

// The five dialog scenes below are loaded from this one bundle by LoadDialogs, which ties each
// scene name to the component class that runs it. A changed scene name has to match the bundle's
// content.
constexpr std::string_view DialogBundle = "menu/sale/scene-ui-sale";
constexpr const char* SupportDialogScene = "Cmn_Dialog_000_Sale00";
constexpr const char* SupportWarningScene = "Cmn_Dialog_000_Sale01";
constexpr const char* EquipmentDialogScene = "Cmn_Dialog_000_Sale02";
constexpr const char* ItemDialogScene = "Cmn_Dialog_000_Sale03";
constexpr const char* EquipmentWarningScene = "Cmn_Dialog_000_Sale04";
// Both cues belong to the bank SE_BANK, which StartUp registers and CleanUp unregisters, so PlaySe
// depends on running between those two.
constexpr const char* SelectCue = "SE_OUI_STRENGTHENING_0004";
constexpr const char* DeselectCue = "SE_OUI_STRENGTHENING_0005";
constexpr int RefinementLayersInUse = 1;
constexpr bool ReadsMaster = true;
// StartUp builds and fills the pages by walking this array, so a tab left out of it would get no
// rows.
constexpr TabType AllTabs[] = {TabType::Support, TabType::Weapon, TabType::Amulet, TabType::Item};

// Applies the sort order, key and filter bits of one rule set to a sack. _UpdateTab takes the
// displayed count from this query and _UpdateSort takes the rows from it, so the number and the
// list follow the same rules.
template <class Sack>
auto Sorted(const Sack& sack, const ListRules& rules)
{
    return sack.GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
}

// A row without an icon counts as finished, so the null test has to come before the call.
bool IsLoading(const Ref<FramedIcon>& icon)
{
    return icon && icon->IsIconLoading();
}

// Prefers the master record already attached to the card and looks it up by master ID only when
// there is none. The two helpers below do the same for amulets and swords. The result can still be
// null, which is why the price sums test it before use.
std::shared_ptr<MASTER_DATA_SUPPORT_CARD> SupportMaster(const UserSupportCardData& card)
{
    return card.readMasterSupCard ? card.readMasterSupCard : GameManager::GetMasterData_Support(card.MasterCardID());
}

std::shared_ptr<MASTER_DATA_AMULET> AmuletMaster(const UserAmuletData& amulet)
{
    return amulet.readMasterAmulet ? amulet.readMasterAmulet
                                   : GameManager::GetMasterData_Amulet(amulet.AmuletMasterID());
}

std::shared_ptr<MASTER_DATA_WEAPON> WeaponMaster(const UserWeaponData& sword)
{
    return sword.readMasterWeapon ? sword.readMasterWeapon : GameManager::GetMasterData_Weapon(sword.MasterWeaponID());
}

// An item without a master record is worth 0. That keeps it out of the item page, which shows
// prices above 0, and adds nothing to a total.
int ItemSellPrice(const UserItemData& item)
{
    const auto master = GameManager::GetMasterData_Item(item.MasterItemID());
    return master ? master->SellPrice() : 0;
}

// Either condition is enough: a card of low rarity still needs the warning once its limit break
// count reaches the threshold. Both thresholds are inclusive. _OnDecision uses this test to choose
// the warning step, and the warning dialog uses it again to choose its cards, so the two agree.
bool IsWarnedSupport(const UserSupportCardData& card)
{
    return card.Rarity_FromMaster() >= MenuSellList::SUP_WARNING_RARITY ||
           card.LimitBreakCount() >= MenuSellList::SUP_WARNING_LIMIT_COUNT;
}

bool IsRareAmulet(const UserAmuletData& amulet)
{
    const auto master = AmuletMaster(amulet);
    return master && master->Rarity() >= MenuSellList::AMU_WARNING_RARITY;
}

bool IsRareWeapon(const UserWeaponData& sword)
{
    return sword.Rarity_FromMaster() >= MenuSellList::WEP_WARNING_RARITY;
}

// Keeps the order of the input and shares the records instead of copying them. The test receives a
// dereferenced record, so the input must hold no null pointers; StillOwned guarantees that for the
// selections.
template <class Record, class Test>
std::vector<std::shared_ptr<Record>> Only(const std::vector<std::shared_ptr<Record>>& records, Test test)
{
    std::vector<std::shared_ptr<Record>> kept;
    for (const auto& record : records) {
        if (test(*record))
            kept.push_back(record);
    }
    return kept;
}

// The chosen records that the player still has, in the order chosen.
template <class Lookup>
auto StillOwned(const std::vector<MenuSellList::SSellInfo>& selection, Lookup lookup)
{
    const UserData& player = GetUserData();
    std::vector<decltype((player.*lookup)(0))> records;
    for (const MenuSellList::SSellInfo& entry : selection) {
        if (auto record = (player.*lookup)(entry.id))
            records.push_back(std::move(record));
    }
    return records;
}

// The first button has no number in its name and the later ones do: index 0 gives "BUTTON_TAB" and
// index 2 gives "BUTTON_TAB (2)". The names must match the scene objects, since the search goes by
// name.
Ref<ButtonController> TabButton(const GameObject& group, std::size_t index)
{
    const std::string name = index == 0 ? "BUTTON_TAB" : fmt::format("BUTTON_TAB ({})", index);
    return group.Find("Asset_CMNButtonTab/Content")->Find<ButtonController>(name);
}

} // namespace

ENUM_NAMES(EStep, None, StartUp, SelectItem_Ready, SelectItem_Main, OpenDialog_SellWarning_Support_Ready,
           OpenDialog_SellWarning_Support_Main, OpenDialog_SellWarning_Weapon_Ready, OpenDialog_SellWarning_Weapon_Main,
           OpenDialog_SellWarning_Amulet_Ready, OpenDialog_SellWarning_Amulet_Main, OpenDialog_Sell_Support_Ready,
           OpenDialog_Sell_Support_Main, OpenDialog_Sell_Weapon_Ready, OpenDialog_Sell_Weapon_Main,
           OpenDialog_Sell_Amulet_Ready, OpenDialog_Sell_Amulet_Main, OpenDialog_Sell_Item_Ready,
           OpenDialog_Sell_Item_Main, GameMoneyLimit_Confirm_Ready, GameMoneyLimit_Confirm_Main, Sell_Ready, Sell_Main,
           EndMenu)

VQX_COMPONENT(MenuSellList, "VQX.Menu.MenuSellList");

void MenuSellList::OnCreate()
{
    MenuListAll2::OnCreate();
    const Ref<GameObject> group = ListGroup();
    group->Find<TextController>("Text_label")->SetText(MenuText("SELL_TITLE"));
    supportPage.Attach(group->Find("Scroll View_Support"));
    supportPage.UnwrapPattern();
    weaponPage.Attach(group->Find("Scroll View_Okatana"));
    amuletPage.Attach(group->Find("Scroll View_Gohu"));
    itemPage.Attach(group->Find("Scroll View_Item"));

    SetSortButton(group);
    // The second argument is the label that later reaches _ChangeTab, which parses it back into a
    // TabType. It must therefore be spelled exactly like the enum name, because StartUp also
    // switches pages by NameOf(tab).
    AddTabPage("サポート", "Support", supportPage.PageObject());
    AddTabPage("御刀", "Weapon", weaponPage.PageObject());
    AddTabPage("護符", "Amulet", amuletPage.PageObject());
    AddTabPage("アイテム", "Item", itemPage.PageObject());
    callbackChangeTab = Bind(this, &MenuSellList::_ChangeTab);

    total_GO = group->Find("Asset_saleTotal");
    textTotalSold = FindOrAdd<TextController>(total_GO, "Plate_Total/Text_totalCost");
    textExSelNum = total_GO->Find<RectTransformGroup>("Plate_Select/ValueObj_Select");
    decide_Button = group->Find<ButtonController>("Button_Decide");
    reset_Button = group->Find<ButtonController>("Button_Reset");
    decide_Button->SetPushCallback(Bind(this, &MenuSellList::_OnDecision));
    reset_Button->SetPushCallback(Bind(this, &MenuSellList::_OnReset));
}

// Loads the dialogs and the sound bank, fills the four pages and opens the menu. Until the last
// line the step stays StartUp, for which OnUpdate does nothing, and taps are ignored because
// _OnItem wants SelectItem_Main. Input therefore has no effect on a half-built menu.
Task MenuSellList::StartUp(SceneArgs arguments)
{
    step = EStep::StartUp;
    contactResult = {};
    co_await MenuListAll2::StartUp(arguments);

    Outcome<ContactResult> failure;
    co_await LoadDialogs(failure);
    // Without its dialogs the menu cannot complete a sale, so it asks for the title screen and
    // leaves. The step remains StartUp, which keeps selection closed in the meantime.
    if (failure && failure->IsError()) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, true);

    for (const TabType tab : AllTabs) {
        // The page is switched before it is filled because _UpdateSort works on the current
        // tabType and takes no tab argument. Building comes before sorting, since _UpdateSort
        // shows records in a page that _CreateList has set up.
        ChangeTabPage(std::string(NameOf(tab)));
        _CreateList(tab);
        _UpdateSort();
    }
    if (!arguments.empty()) {
        // The pointer form of any_cast yields null for an argument of another type, so a foreign
        // argument leaves sellMenuSettings as it was. The tab chosen here replaces the last one
        // visited by the loop above.
        if (const auto* settings = std::any_cast<SellMenuSettings>(&arguments.front()))
            sellMenuSettings = *settings;
    }
    ChangeTabPage(std::string(NameOf(sellMenuSettings.tabType)));
    co_await OpenAnimation();
    step = EStep::SelectItem_Ready;
}

Task MenuSellList::LoadDialogs(Outcome<ContactResult> failure)
{
    // The dialogs go into one batch so that a single outcome reports on the whole load. They are
    // loaded inactive and stay hidden until a step calls Open on one of them.
    LoadChildMenusSettings batch;
    const auto add = [&batch](const char* scene, SceneNodeType type) {
        batch.AddRequest({.assetName = scene,
                          .bundleName = std::string(DialogBundle),
                          .addComponentType = type,
                          .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                          .isLoadedNonActive = true});
    };
    add(SupportDialogScene, SceneNodeType::Of<MenuSellSupportDialog>());
    add(SupportWarningScene, SceneNodeType::Of<MenuSellSupportWarningDialog>());
    add(EquipmentDialogScene, SceneNodeType::Of<MenuSellEquipmentDialog>());
    add(EquipmentWarningScene, SceneNodeType::Of<MenuSellEquipmentWarningDialog>());
    add(ItemDialogScene, SceneNodeType::Of<MenuSellItemDialog>());
    co_await LoadChildMenus(std::move(batch), failure.Setter());

    sellSupDialog = ChildMenu<MenuSellSupportDialog>();
    sellSupWarningDialog = ChildMenu<MenuSellSupportWarningDialog>();
    sellEquipmentWarningDialog = ChildMenu<MenuSellEquipmentWarningDialog>();
    sellItemDialog = ChildMenu<MenuSellItemDialog>();
    // The warning is an equipment dialog too: take the one that is no warning.
    for (const Ref<MenuScene>& child : childMenuSceneList) {
        const auto dialog = child.As<MenuSellEquipmentDialog>();
        if (dialog && !child.As<MenuSellEquipmentWarningDialog>())
            sellEquipmentDialog = dialog;
    }
}

Task MenuSellList::CleanUp(SceneArgs arguments)
{
    // The pages are cleared before the bundles are released, because their rows show pictures that
    // come from bundles held in bundleList. Releasing first would take the pictures away from rows
    // that still exist.
    co_await MenuListAll2::CleanUp(arguments);
    SoundManager::UnRegisterBank(SE_BANK);
    supportPage.Clear();
    weaponPage.Clear();
    amuletPage.Clear();
    itemPage.Clear();
    bundleList.Release();
}

// Support cards and swords in the player's sacks lose their "new" mark when the menu is destroyed.
// Doing it this late leaves the mark on a sword's row while the menu is open, since
// RefreshWeaponRow asks IsNewItem on each refresh. The IDs are gathered into one list so that
// removal and saving happen once.
void MenuSellList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    const UserData& player = GetUserData();
    std::vector<int> marks;
    for (const auto& card : player.SupCardSack().DataList())
        marks.push_back(card->UserCardID());
    for (const auto& sword : player.WeaponSack().DataList())
        marks.push_back(sword->UserWeaponID());
    GameManager::RemoveNewItem(marks);
    GameManager::SaveNewItem();
}

// Each Ready step starts its task, which sets its Main step at once, so only one runs at a time.
void MenuSellList::OnUpdate()
{
    MenuListAll2::OnUpdate();
    switch (step) {
    case EStep::SelectItem_Ready:
        // An item selection lives for a single trip through its dialog, so coming back to
        // selection clears it. Picks on the other tabs are kept, so a player who cancels a dialog
        // finds the same cards or swords still chosen. The refresh that follows also frees the tab
        // buttons once nothing is selected.
        selectItemList[Index(TabType::Item)].clear();
        _refreshItemIcon();
        step = EStep::SelectItem_Main;
        break;
    case EStep::OpenDialog_SellWarning_Support_Ready:
        StartStep(EStep::OpenDialog_SellWarning_Support_Main, _procOpenDialogSellWarningSupport_Cotoutine());
        break;
    case EStep::OpenDialog_SellWarning_Weapon_Ready:
        StartStep(EStep::OpenDialog_SellWarning_Weapon_Main,
                  _procOpenDialogSellWarningEquipment_Cotoutine(TabType::Weapon));
        break;
    case EStep::OpenDialog_SellWarning_Amulet_Ready:
        StartStep(EStep::OpenDialog_SellWarning_Amulet_Main,
                  _procOpenDialogSellWarningEquipment_Cotoutine(TabType::Amulet));
        break;
    case EStep::OpenDialog_Sell_Support_Ready:
        StartStep(EStep::OpenDialog_Sell_Support_Main, _procOpenDialogSellSupport_Coroutine());
        break;
    case EStep::OpenDialog_Sell_Weapon_Ready:
        StartStep(EStep::OpenDialog_Sell_Weapon_Main, _procOpenDialogSellEquipment_Coroutine(TabType::Weapon));
        break;
    case EStep::OpenDialog_Sell_Amulet_Ready:
        StartStep(EStep::OpenDialog_Sell_Amulet_Main, _procOpenDialogSellEquipment_Coroutine(TabType::Amulet));
        break;
    case EStep::OpenDialog_Sell_Item_Ready:
        StartStep(EStep::OpenDialog_Sell_Item_Main, _procOpenDialogSellItem_Coroutine());
        break;
    case EStep::GameMoneyLimit_Confirm_Ready:
        StartStep(EStep::GameMoneyLimit_Confirm_Main, _procGameMoneyLimitConfirm_Coroutine());
        break;
    case EStep::Sell_Ready:
        StartStep(EStep::Sell_Main, _procSell_Coroutine());
        break;
    default:
        break;
    }
}

void MenuSellList::StartStep(EStep main, Task task)
{
    // The Main step is set before the task is started. A task may finish without waiting, as the
    // money check does below the limit, and sets the next Ready step itself; setting Main
    // afterwards could overwrite that step and leave the menu stuck.
    step = main;
    Start(std::move(task));
}

// Lists.

void MenuSellList::_CreateList(TabType tab)
{
    const UserData& player = GetUserData();
    switch (tab) {
    case TabType::Support:
        BuildSupportCardPage(supportPage, bundleList, Bind(this, &MenuSellList::FillSupportRow));
        break;
    case TabType::Weapon:
        for (const auto& sword : player.WeaponSack().DataList()) {
            if (const auto master = WeaponMaster(*sword)) {
                // A sword can be equipped by several characters, so the icon bundle of each of
                // them is added. Swords without a master record contribute none.
                for (const std::string& character : master->GetEquipmentCharaIdList())
                    bundleList.Add(
                        UIDefine::CreateEquipCharaIconBundleName(UIDefine::CreateEquipCharaImageID(character)));
            }
        }
        weaponPage.Build(player.WeaponSack().Num(), Bind(this, &MenuSellList::FillWeaponRow),
                         [](UIWeaponListItem2& row) { return IsLoading(row.WeaponIcon()); });
        break;
    case TabType::Amulet:
        bundleList.Add(UIDefine::CMN_ICON_BUNDLE_NAME);
        amuletPage.Build(player.AmuletSack().DataNum(), Bind(this, &MenuSellList::FillAmuletRow),
                         [](UIAmuletListItem2& row) { return IsLoading(row.AmuletIcon()); });
        break;
    case TabType::Item:
        for (const auto& item : player.ItemSack().DataList()) {
            if (const auto master = GameManager::GetMasterData_Item(item->MasterItemID()))
                bundleList.Add(UIDefine::CreateItemIconBundleName(master->IconPictureMasterID()));
        }
        // The page is sized for the whole item sack, although _UpdateSort may show fewer rows
        // because items with no price are left out.
        itemPage.Build(player.ItemSack().Num(), Bind(this, &MenuSellList::FillItemRow),
                       [](UIItemListItem2& row) { return IsLoading(row.ItemIcon()); });
        break;
    }
}

// The sound is the caller's choice because _OnItem plays its own select and deselect cues for
// cards, swords and amulets. Those rows pass Sound::None to avoid two sounds for one tap, while
// item rows, for which _OnItem plays nothing, pass the tap sound.
RowHandlers MenuSellList::Handlers(Sound sound)
{
    return {.onTap = Bind(this, &MenuSellList::_OnItem),
            .onHold = Bind(this, &MenuSellList::_OpenDetailesInfo),
            .sound = sound};
}

void MenuSellList::FillSupportRow(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card)
{
    FillCardIcon(icon, card, Handlers(Sound::None));
    RefreshSupportRow(icon);
}

// SetData has to come before RefreshWeaponRow, which reads the sword back from the row and returns
// early if there is none. The amulet and support rows follow the same order.
void MenuSellList::FillWeaponRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword)
{
    row.Icon()->SetParentScrollRect(weaponPage.View());
    row.SetEquipIconNotUnloadImage(true);
    row.SetData(sword);
    BindRowButtons(row, sword->UserWeaponID(), Handlers(Sound::None));
    RefreshWeaponRow(row);
}

void MenuSellList::FillAmuletRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet)
{
    row.Icon()->SetParentScrollRect(amuletPage.View());
    row.SetData(amulet);
    if (const auto icon = row.AmuletIcon())
        icon->SetIconNotUnloadImage(true);
    BindRowButtons(row, amulet->UserAmuletID(), Handlers(Sound::None));
    RefreshAmuletRow(row);
}

void MenuSellList::FillItemRow(UIItemListItem2& row, std::shared_ptr<UserItemData> item)
{
    row.Icon()->SetParentScrollRect(itemPage.View());
    row.SetData(item);
    if (const auto icon = row.ItemIcon())
        icon->SetIconNotUnloadImage(true);
    BindRowButtons(row, item->UserItemID(), Handlers(Sound::TapButton));
    row.SetSelect(SaleNumber(item->UserItemID()) > 0);
}

// Gives the position of an ID among the picks of the current tab, counted from 1, or 0 if it is
// not picked. With picks 7, 12 and 30, ID 12 gives 2; once 7 is removed it gives 1. One tap can
// thus renumber other rows, which is why _refreshItemIcon goes over all rows of the page.
int MenuSellList::SaleNumber(int id) const
{
    const auto& selection = Selection(tabType);
    const auto found = std::ranges::find(selection, id, &SSellInfo::id);
    return found == selection.end() ? 0 : static_cast<int>(found - selection.begin()) + 1;
}

void MenuSellList::RefreshSupportRow(UISupIcon2& icon) const
{
    const auto card = icon.SupportData();
    if (!card)
        return;
    const int number = SaleNumber(card->UserCardID());
    // The card is marked full only if it is not picked itself and the selection has reached
    // SELECT_MAX_NUM. Picked cards stay unmarked at the limit, so that they can still be taken
    // back.
    const bool isFull = number == 0 && std::ssize(Selection(TabType::Support)) > SELECT_MAX_NUM - 1;
    icon.SettingCondition(GameDefine::EIconConditionScene::SellList, {}, {}, isFull);
    icon.SetSaleNum(number);
}

void MenuSellList::RefreshWeaponRow(UIWeaponListItem2& row) const
{
    const auto sword = row.WeaponData();
    if (!sword)
        return;
    const int number = SaleNumber(sword->UserWeaponID());
    const auto master = WeaponMaster(*sword);
    // A sword is free to be picked if its master record exists and allows selling, it is neither
    // equipped, locked nor in relief equipment, and the selection has room.
    const bool isFree = master && master->IsAllowSell() && !sword->IsEquip() && !sword->IsLock() &&
                        !sword->IsReliefEquip() && std::ssize(Selection(TabType::Weapon)) < SELECT_MAX_NUM;
    row.SetSelect(number > 0);
    row.SetSaleNum(number);
    row.SetEquipIconActive(sword->IsEquip());
    row.SetReliefEquipIconActive(sword->IsReliefEquip());
    row.SetNewIconActive(GameManager::IsNewItem(sword->UserWeaponID()));
    // A picked row is never gray, even when the selection is full and isFree is false for it. With
    // the limit reached, a sword with sale number 3 stays clear while one with number 0 turns
    // gray.
    const bool isGray = number == 0 && !isFree;
    row.SetGrayFilter(isGray, !isGray);
}

void MenuSellList::RefreshAmuletRow(UIAmuletListItem2& row) const
{
    const auto amulet = row.AmuletData();
    if (!amulet)
        return;
    const int number = SaleNumber(amulet->UserAmuletID());
    // Amulets follow the rule for swords, except that no master record is consulted, so none is
    // needed for a row to be free.
    const bool isFree = !amulet->IsReliefEquip() && !amulet->IsEquip() && !amulet->IsLock() &&
                        std::ssize(Selection(TabType::Amulet)) < SELECT_MAX_NUM;
    row.SetSelect(number > 0);
    row.SetSaleNum(number);
    row.SetEquipIconActive(amulet->IsEquip());
    row.SetReliefEquipIconActive(amulet->IsReliefEquip());
    const bool isGray = number == 0 && !isFree;
    row.SetGrayFilter(isGray, !isGray);
}

// Each tab has its own slot of sort and filter settings. The item case leaves the switch and
// reaches the final return, which also gives the function a result on its last path.
ListRules MenuSellList::Rules() const
{
    switch (tabType) {
    case TabType::Support:
        return ListRules::SupportCards(ListRules::Slot::MemberCardListSupport, RefinementLayersInUse);
    case TabType::Weapon:
        return ListRules::Weapons(ListRules::Slot::WeaponList, RefinementLayersInUse);
    case TabType::Amulet:
        return ListRules::Amulets(ListRules::Slot::AmuletList, RefinementLayersInUse);
    case TabType::Item:
        break;
    }
    return ListRules::Items(ListRules::Slot::ItemList, RefinementLayersInUse);
}

void MenuSellList::_ChangeTab(const std::string& label)
{
    // The tab is set first because everything below reads tabType. A label that names no TabType
    // leaves the current tab in place.
    tabType = ParseEnum<TabType>(label).value_or(tabType);
    const bool showsCounts = tabType != TabType::Item;
    for (const char* part : {"ValueObj_WithImage_Owned", "Image", "Text_Label"})
        ListGroup()->Find(part)->SetActive(showsCounts);
    total_GO->SetActive(showsCounts);
    // The picks of all tabs are dropped, not just those of the tab being left. SellRequest relies
    // on this: it sends the lists of all four tabs but prices the current tab alone.
    ClearSelections();
    _UpdateTab();
    _refreshItemIcon();
}

// Refreshes the counts and the sort button without touching the rows. Items have no branch because
// _ChangeTab hides the count display on their tab.
void MenuSellList::_UpdateTab()
{
    const UserData& player = GetUserData();
    const ListRules rules = Rules();
    if (tabType == TabType::Support)
        ShowCounts(Sorted(player.SupCardSack(), rules).DisplayNum(), player.SupCardSack().Limit());
    else if (tabType == TabType::Weapon)
        ShowCounts(Sorted(player.WeaponSack(), rules).DisplayNum(), player.WeaponSack().Limit());
    else if (tabType == TabType::Amulet)
        ShowCounts(Sorted(player.AmuletSack(), rules).DisplayNum(), player.AmuletSack().Limit());
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits());
}

void MenuSellList::_UpdateSort()
{
    _UpdateTab();
    const UserData& player = GetUserData();
    const ListRules rules = Rules();
    // Nonzero bits mean that a filter is on. An empty page then gets a different text from one
    // that is empty without a filter, except for support cards, which use one text for both cases.
    const bool narrowed = rules.Bits() != 0;
    switch (tabType) {
    case TabType::Support:
        supportPage.Show(FindShown(Sorted(player.SupCardSack(), rules), &UserData::GetUserData_SupportCard_ByID),
                         "BLANK_SALE_SUPPORT");
        break;
    case TabType::Weapon:
        weaponPage.Show(FindShown(Sorted(player.WeaponSack(), rules), &UserData::GetUserData_Weapon_ByID),
                        narrowed ? "BLANK_SALE_OKATANA_NARROW" : "BLANK_SALE_OKATANA");
        break;
    case TabType::Amulet:
        amuletPage.Show(FindShown(Sorted(player.AmuletSack(), rules), &UserData::GetUserData_Amulet_ByID),
                        narrowed ? "BLANK_SALE_GOFU_NARROW" : "BLANK_SALE_GOFU");
        break;
    case TabType::Item:
        // Items with a price of 0 are removed after sorting, so the item page offers nothing that
        // would bring no money.
        itemPage.Show(Only(FindShown(Sorted(player.ItemSack(), rules), &UserData::GetUserData_Item_ByID, ReadsMaster),
                           [](const UserItemData& item) { return ItemSellPrice(item) > 0; }),
                      narrowed ? "BLANK_SALE_ITEM_NARROW" : "BLANK_SALE_ITEM");
        break;
    }
    _refreshItemIcon();
}

void MenuSellList::OnLifting()
{
    MenuListAll2::OnLifting();
    if (tabType == TabType::Support)
        Start(LockLiftingWhileLoading(supportPage.List()));
}

// Brings the visible state in line with the selection: row marks first, then total, count and
// buttons. Whatever changes a selection has to call this afterwards, or the numbers and enabled
// buttons would be stale.
void MenuSellList::_refreshItemIcon()
{
    switch (tabType) {
    case TabType::Support:
        for (const auto& icon : supportPage.Rows())
            RefreshSupportRow(*icon);
        break;
    case TabType::Weapon:
        for (const auto& row : weaponPage.Rows())
            RefreshWeaponRow(*row);
        break;
    case TabType::Amulet:
        for (const auto& row : amuletPage.Rows())
            RefreshAmuletRow(*row);
        break;
    case TabType::Item:
        for (const auto& row : itemPage.Rows()) {
            if (const auto item = row->ItemData())
                row->SetSelect(SaleNumber(item->UserItemID()) > 0);
        }
        break;
    }
    textTotalSold->SetText(std::to_string(_getSelectItemTotalMoney(tabType)));
    textExSelNum->SetText("leftValue", std::to_string(Selection(tabType).size()));
    textExSelNum->SetText("rightValue", std::to_string(SELECT_MAX_NUM));
    // An item is sold from the dialog that its tap opens, so the decide and reset buttons are
    // hidden on that tab. On the others they stay visible and are enabled once something is
    // picked.
    const bool isItemTab = tabType == TabType::Item;
    const bool hasSelection = !Selection(tabType).empty();
    for (const auto& button : {decide_Button, reset_Button}) {
        button->GetGameObject()->SetActive(!isItemTab);
        button->SetEnable(hasSelection);
    }
    // The tabs are disabled while anything is picked, because changing tabs clears the selections
    // and the player would lose the picks. Deselecting the last one or pressing reset enables them
    // again.
    const bool tabsFree = !HasAnySelection();
    for (std::size_t i = 0; i < TabCount; ++i)
        TabButton(*ListGroup(), i)->SetEnable(tabsFree);
}

// Looks up each picked ID again and adds its price, so a record or master that is not found counts
// as 0. The dialogs, the money check and the request all take their sum from here and therefore
// agree.
std::int64_t MenuSellList::_getSelectItemTotalMoney(TabType tab) const
{
    const UserData& player = GetUserData();
    std::int64_t total = 0;
    for (const SSellInfo& entry : Selection(tab)) {
        switch (tab) {
        case TabType::Support:
            if (const auto card = player.GetUserData_SupportCard_ByID(entry.id)) {
                if (const auto master = SupportMaster(*card))
                    total += master->SellPrice();
            }
            break;
        case TabType::Weapon:
            if (const auto sword = player.GetUserData_Weapon_ByID(entry.id)) {
                if (const auto master = WeaponMaster(*sword))
                    total += master->SellPrice();
            }
            break;
        case TabType::Amulet:
            if (const auto amulet = player.GetUserData_Amulet_ByID(entry.id)) {
                if (const auto master = AmuletMaster(*amulet))
                    total += master->SellPrice();
            }
            break;
        case TabType::Item:
            if (const auto item = player.GetUserData_Item_ByID(entry.id))
                total += static_cast<std::int64_t>(ItemSellPrice(*item)) * entry.num;
            break;
        }
    }
    return total;
}

void MenuSellList::ClearSelections()
{
    for (auto& selection : selectItemList)
        selection.clear();
}

bool MenuSellList::HasAnySelection() const
{
    return std::ranges::any_of(selectItemList, [](const auto& selection) { return !selection.empty(); });
}

// Selection.

void MenuSellList::_OnItem(int id)
{
    // Taps count only while the menu waits for a selection. Once a tap or the decide button has
    // moved the step on, further taps are dropped, so the picks cannot change under an open
    // dialog.
    if (step != EStep::SelectItem_Main)
        return;
    auto& selection = CurrentSelection();
    if (tabType == TabType::Item) {
        // An item tap replaces the selection with this one item and goes straight to its dialog.
        // The count of 1 is provisional, and the dialog's answer overwrites it.
        selection = {{.num = 1, .id = id}};
        step = EStep::OpenDialog_Sell_Item_Ready;
    } else if (const auto found = std::ranges::find(selection, id, &SSellInfo::id); found != selection.end()) {
        // A second tap takes the pick back, so an ID occurs at most once in a selection. Erasing
        // keeps the order: with 7, 12 and 30 picked, tapping 12 leaves 7 and 30, and 30 moves from
        // number 3 to number 2.
        selection.erase(found);
        PlaySe(DeselectCue);
    } else {
        selection.push_back({.num = 1, .id = id});
        PlaySe(SelectCue);
    }
    _refreshItemIcon();
}

void MenuSellList::_OnReset()
{
    if (step != EStep::SelectItem_Main)
        return;
    ClearSelections();
    _refreshItemIcon();
    PlaySe(DeselectCue);
}

void MenuSellList::PlaySe(const char* cue) const
{
    SoundManager::PlaySound(SE_BANK, cue, SoundManager::CH_SE);
}

// Chooses the first step of a sale for the current tab. One pick that meets the warning test is
// enough to send the whole selection through the warning dialog first; otherwise the confirming
// dialog opens directly.
void MenuSellList::_OnDecision()
{
    if (step != EStep::SelectItem_Main || Selection(tabType).empty())
        return;
    switch (tabType) {
    case TabType::Support: {
        std::vector<int> ids;
        for (const SSellInfo& entry : Selection(TabType::Support))
            ids.push_back(entry.id);
        // The IDs to be sold are checked against the minimum number of support cards before any
        // dialog opens. When the check reports a lack, a notice appears and the menu returns to
        // selection with the picks kept, so the player can remove some.
        if (GetUserData().SupCardSack().CheckMinimumNum(ids)) {
            GameManager::CreateDecideWindow(
                {.title = MenuText("LACK_OF_SUPPORT_MEMBERS"), .text = MenuText("LACK_OF_SUPPORT_MEMBERS_SALE")});
            step = EStep::SelectItem_Ready;
            return;
        }
        const auto cards = SelectedSupports();
        step = std::ranges::any_of(cards, [](const auto& card) { return IsWarnedSupport(*card); })
                   ? EStep::OpenDialog_SellWarning_Support_Ready
                   : EStep::OpenDialog_Sell_Support_Ready;
        break;
    }
    case TabType::Weapon: {
        const auto swords = SelectedWeapons();
        step = std::ranges::any_of(swords, [](const auto& sword) { return IsRareWeapon(*sword); })
                   ? EStep::OpenDialog_SellWarning_Weapon_Ready
                   : EStep::OpenDialog_Sell_Weapon_Ready;
        break;
    }
    case TabType::Amulet: {
        const auto amulets = SelectedAmulets();
        step = std::ranges::any_of(amulets, [](const auto& amulet) { return IsRareAmulet(*amulet); })
                   ? EStep::OpenDialog_SellWarning_Amulet_Ready
                   : EStep::OpenDialog_Sell_Amulet_Ready;
        break;
    }
    case TabType::Item:
        break;
    }
}

std::vector<std::shared_ptr<UserSupportCardData>> MenuSellList::SelectedSupports() const
{
    return StillOwned(Selection(TabType::Support), &UserData::GetUserData_SupportCard_ByID);
}

std::vector<std::shared_ptr<UserWeaponData>> MenuSellList::SelectedWeapons() const
{
    return StillOwned(Selection(TabType::Weapon), &UserData::GetUserData_Weapon_ByID);
}

std::vector<std::shared_ptr<UserAmuletData>> MenuSellList::SelectedAmulets() const
{
    return StillOwned(Selection(TabType::Amulet), &UserData::GetUserData_Amulet_ByID);
}

// The steps of a sale.

Task MenuSellList::_procOpenDialogSellWarningSupport_Cotoutine()
{
    // The warning lists just the cards that caused it. If an ordinary card 5 and a rare card 9 are
    // picked, it shows 9, and the confirming dialog that follows shows both.
    const auto cards = Only(SelectedSupports(), IsWarnedSupport);
    Outcome<SellDialogResult> answer;
    sellSupWarningDialog->Open({
        .endCallback = answer.Setter(),
        .sellSupList = cards,
        .isWarningRarity = std::ranges::any_of(
            cards, [](const auto& card) { return card->Rarity_FromMaster() >= SUP_WARNING_RARITY; }),
        .isWarningLimitCount = std::ranges::any_of(
            cards, [](const auto& card) { return card->LimitBreakCount() >= SUP_WARNING_LIMIT_COUNT; }),
    });
    // The wait also ends if the dialog itself is gone, so the coroutine cannot hang on it. In that
    // case there may be no answer, and the next line treats a missing answer like a cancel.
    co_await WaitWhile([dialog = sellSupWarningDialog] { return dialog && dialog->IsOpen(); });
    step = answer && !answer->isCancel ? EStep::OpenDialog_Sell_Support_Ready : EStep::SelectItem_Ready;
}

// Serves swords and amulets with one dialog: itemType says which list counts, and the other is
// passed empty. After consent the tab decides which of the two confirming steps follows.
Task MenuSellList::_procOpenDialogSellWarningEquipment_Cotoutine(TabType tab)
{
    using EItemType = MenuSellEquipmentDialog::EItemType;
    const bool isWeapon = tab == TabType::Weapon;
    Outcome<SellDialogResult> answer;
    sellEquipmentWarningDialog->Open({
        .endCallback = answer.Setter(),
        .itemType = isWeapon ? EItemType::Weapon : EItemType::Amulet,
        .sellWepList =
            isWeapon ? Only(SelectedWeapons(), IsRareWeapon) : std::vector<std::shared_ptr<UserWeaponData>>{},
        .sellAmuList =
            isWeapon ? std::vector<std::shared_ptr<UserAmuletData>>{} : Only(SelectedAmulets(), IsRareAmulet),
        .isWarningRarity = true,
    });
    co_await WaitWhile([dialog = sellEquipmentWarningDialog] { return dialog && dialog->IsOpen(); });
    if (!answer || answer->isCancel)
        step = EStep::SelectItem_Ready;
    else
        step = isWeapon ? EStep::OpenDialog_Sell_Weapon_Ready : EStep::OpenDialog_Sell_Amulet_Ready;
}

Task MenuSellList::_procOpenDialogSellSupport_Coroutine()
{
    Outcome<SellDialogResult> answer;
    sellSupDialog->Open({.endCallback = answer.Setter(),
                         .totalMoney = _getSelectItemTotalMoney(TabType::Support),
                         .sellSupList = SelectedSupports()});
    co_await WaitWhile([dialog = sellSupDialog] { return dialog && dialog->IsOpen(); });
    // Consent leads to the money check and not directly to the request. A cancel returns to
    // selection with the picks intact.
    step = answer && !answer->isCancel ? EStep::GameMoneyLimit_Confirm_Ready : EStep::SelectItem_Ready;
}

Task MenuSellList::_procOpenDialogSellEquipment_Coroutine(TabType tab)
{
    using EItemType = MenuSellEquipmentDialog::EItemType;
    const bool isWeapon = tab == TabType::Weapon;
    Outcome<SellDialogResult> answer;
    sellEquipmentDialog->Open(
        {.endCallback = answer.Setter(),
         .totalMoney = _getSelectItemTotalMoney(tab),
         .itemType = isWeapon ? EItemType::Weapon : EItemType::Amulet,
         .sellWepList = isWeapon ? SelectedWeapons() : std::vector<std::shared_ptr<UserWeaponData>>{},
         .sellAmuList = isWeapon ? std::vector<std::shared_ptr<UserAmuletData>>{} : SelectedAmulets()});
    co_await WaitWhile([dialog = sellEquipmentDialog] { return dialog && dialog->IsOpen(); });
    step = answer && !answer->isCancel ? EStep::GameMoneyLimit_Confirm_Ready : EStep::SelectItem_Ready;
}

Task MenuSellList::_procOpenDialogSellItem_Coroutine()
{
    Outcome<SellDialogResult> answer;
    // Reading the front is valid because _OnItem stores exactly one entry before it sets the step
    // that leads here, and the entry is cleared only on the way back to selection.
    const int id = Selection(TabType::Item).front().id;
    sellItemDialog->Open({.endCallback = answer.Setter(), .itemData = GetUserData().GetUserData_Item_ByID(id)});
    co_await WaitWhile([dialog = sellItemDialog] { return dialog && dialog->IsOpen(); });
    if (!answer || answer->isCancel) {
        step = EStep::SelectItem_Ready;
        co_return;
    }
    // The chosen number must be stored before the step moves on, since the money check and the
    // request both read it from the selection. At a price of 300, an answer of 4 makes the total
    // 1,200.
    CurrentSelection().front().num = answer->sellNum;
    step = EStep::GameMoneyLimit_Confirm_Ready;
}

// Money and price are added in 64 bits, so that no sum can wrap below the cap.
Task MenuSellList::_procGameMoneyLimitConfirm_Coroutine()
{
    const std::int64_t after = static_cast<std::int64_t>(GetUserData().GameMoney()) + _getSelectItemTotalMoney(tabType);
    // Reaching the limit exactly is allowed; one more is refused. With a limit of 1,000 and 900 in
    // hand, a sale for 100 would pass and one for 101 would not. A refused sale is not cut down to
    // fit: the notice is shown and the menu returns to selection.
    if (after <= GameDefine::GAME_MONEY_LIMIT) {
        step = EStep::Sell_Ready;
        co_return;
    }
    co_await GameManager::CreateDecideWindow(
        {.title = GameManager::GetResidentText("CMN_WINDOW_SELL_OVER_LIMIT_MONEY_TITLE"),
         .text = GameManager::GetResidentText("CMN_WINDOW_SELL_OVER_LIMIT_MONEY_MESSAGE")});
    step = EStep::SelectItem_Ready;
}

Task MenuSellList::_procSell_Coroutine()
{
    GameManager::SetEnableEventSystem(false);
    const ScopeExit restoreInput([] { GameManager::SetEnableEventSystem(true); });
    Outcome<ContactResult> result;
    co_await ItemSell_Coroutine(result.Setter());
    // An outcome without a value is stored as a default ContactResult, so contactResult never
    // keeps the result of an earlier sale.
    contactResult = result ? *result : ContactResult{};

    if (result && result->IsSuccess()) {
        using Possession = SysCmnPossessionConfirmDialogWindow;
        co_await GameManager::CreateCmnPossessionConfirmWindow({.strTitle = MenuText("SELL_COMP_TITLE"),
                                                                .strComment = MenuText("SELL_COMP_MESSAGE"),
                                                                .itemType = Possession::ItemType::GameMoney});
        step = EStep::SelectItem_Ready;
    } else if (result && result->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        ctrl->RequestReturnTitle();
        // EndMenu has no case in OnUpdate and is not SelectItem_Main, so the menu starts nothing
        // more while the return to the title is under way. Other failures lead back to selection,
        // where picked cards and equipment remain and the player can try again.
        step = EStep::EndMenu;
    } else {
        step = EStep::SelectItem_Ready;
    }
}

Task MenuSellList::ItemSell_Coroutine(DelegateContactEnd inEndCallback)
{
    // The request is built once, before the wait, and ApplySale later works from the same object.
    // The player data thus changes by exactly what was sent, whatever happens to the selection in
    // between.
    const RequestUserItemShopSell sale = SellRequest();
    Outcome<ContactResult> result;
    co_await GameManager::PutItemShopSell(sale, result.Setter());
    if (result && result->IsSuccess())
        ApplySale(sale);
    // The callback runs after ApplySale, so its receiver already finds the new money and sacks. It
    // is also called when there is no result, with a default ContactResult, so the caller need not
    // handle silence separately.
    if (inEndCallback)
        inEndCallback(result ? *result : ContactResult{});
}

RequestUserItemShopSell MenuSellList::SellRequest() const
{
    RequestUserItemShopSell sale;
    // Items are sent with an ID and a number because part of a stack can be sold; the other three
    // kinds are sent as plain IDs. In practice one of the four lists is filled, since changing the
    // tab empties all selections.
    for (const SSellInfo& entry : Selection(TabType::Item)) {
        RequestUserItemShopSellItemData item;
        item.user_item_id = entry.id;
        item.num = entry.num;
        sale.sell_user_item_list.push_back(item);
    }
    for (const SSellInfo& entry : Selection(TabType::Support))
        sale.sell_user_support_chara_ids.push_back(entry.id);
    for (const SSellInfo& entry : Selection(TabType::Weapon))
        sale.sell_user_weapon_ids.push_back(entry.id);
    for (const SSellInfo& entry : Selection(TabType::Amulet))
        sale.sell_user_amulet_ids.push_back(entry.id);
    // Within the cap, which the step before has checked, the price fits the wire's 32 bits.
    sale.sell_price = static_cast<int>(_getSelectItemTotalMoney(tabType));
    return sale;
}

// The server has taken the sale: the player data follows by the price that was sent.
void MenuSellList::ApplySale(const RequestUserItemShopSell& sale)
{
    UserData& player = GetUserData();
    // The sum was held against the money limit by the step before the request, so it stays within
    // the cap here.
    player.SetGameMoney(player.GameMoney() + sale.sell_price);
    for (const auto& item : sale.sell_user_item_list)
        player.ItemSack().AddNumByUserID(item.user_item_id, -item.num);
    for (const int id : sale.sell_user_support_chara_ids)
        player.SupCardSack().RemoveDataByID(id);
    for (const int id : sale.sell_user_weapon_ids)
        player.WeaponSack().RemoveDataByID(id);
    for (const int id : sale.sell_user_amulet_ids)
        player.AmuletSack().RemoveData_ByUserAmuletID(id);
    HeldGoods::KeepSale({.supportCardIds = sale.sell_user_support_chara_ids,
                         .swordIds = sale.sell_user_weapon_ids,
                         .amuletIds = sale.sell_user_amulet_ids});
    // The selections are cleared after the records have left the sacks and before the page is
    // rebuilt. _UpdateSort then shows the reduced sacks, a total of 0 and enabled tabs; in the
    // other order the sold picks would still count as selected.
    ClearSelections();
    _UpdateSort();
}

// Details.

void MenuSellList::_OpenDetailesInfo(int userID)
{
    const UserData& player = GetUserData();
    const auto onEnd = Bind(this, &MenuSellList::OnDetailsEnd);
    switch (tabType) {
    case TabType::Support:
        GameManager::CreateDetailsSupportWindow(
            {.data = player.GetUserData_SupportCard_ByID(userID), .endCallback = onEnd});
        break;
    case TabType::Weapon:
        GameManager::CreateDetailsWeaponWindow({.data = player.GetUserData_Weapon_ByID(userID),
                                                .endCallback = Bind(this, &MenuSellList::OnSwordDetailsEnd)});
        break;
    case TabType::Amulet:
        GameManager::CreateDetailsGofuWindow(
            {.amuletData = player.AmuletSack().GetData_ByUserAmuletID(userID, true), .endCallback = onEnd});
        break;
    case TabType::Item:
        if (const auto item = player.GetUserData_Item_ByID(userID))
            GameManager::CreateDetailsItemWindow(item->MasterItemID(), onEnd);
        break;
    }
}

void MenuSellList::OnDetailsEnd()
{
    // Locked records leave the selection first, because _UpdateSort redraws sale numbers, total
    // and buttons from it.
    DropLocked();
    _UpdateSort();
}

// A record locked in its detail window can no longer be sold.
void MenuSellList::DropLocked()
{
    const UserData& player = GetUserData();
    // Only a record that is found and locked is removed. Items have no lock, so they never match.
    const auto isLocked = [&player, this](const SSellInfo& entry) {
        switch (tabType) {
        case TabType::Support: {
            const auto card = player.GetUserData_SupportCard_ByID(entry.id);
            return card && card->IsLock();
        }
        case TabType::Weapon: {
            const auto sword = player.GetUserData_Weapon_ByID(entry.id);
            return sword && sword->IsLock();
        }
        case TabType::Amulet: {
            const auto amulet = player.GetUserData_Amulet_ByID(entry.id);
            return amulet && amulet->IsLock();
        }
        case TabType::Item:
            break;
        }
        return false;
    };
    // The remaining picks keep their order and close ranks: with 4, 8 and 15 picked, locking 8
    // leaves 4 and 15, and 15 changes from number 3 to number 2.
    std::erase_if(CurrentSelection(), isLocked);
}

void MenuSellList::OnSwordDetailsEnd(TaskHandle lockRequest)
{
    // The window's end callback is an ordinary function and cannot wait, so the waiting is handed
    // to a coroutine that takes over the handle.
    Start(waitOkatanaLockConnection(std::move(lockRequest)));
}

Task MenuSellList::waitOkatanaLockConnection(TaskHandle lockRequest)
{
    // Touches are blocked on this menu and on its controller while the lock request runs, so the
    // player cannot pick or sell a sword whose lock state is still open.
    SetRaycastEnable(false);
    ctrl->SetIsRaycaterEnable(false);
    co_await lockRequest;
    // This must follow the wait, because DropLocked reads the lock state from the player data. Run
    // earlier, it could keep a sword in the selection that the request is about to lock.
    OnDetailsEnd();
    SetRaycastEnable(true);
    ctrl->SetIsRaycaterEnable(true);
}

} // namespace VQX::Menu
