/*
 * Declares the sell screen as a state machine on top of the shared list menu. The step says where
 * the sale stands: choosing, a warning or sell dialog for the tab's kind, the money limit, the
 * sale itself, the end. The current tab and the selections are the shared state. Each of the four
 * tabs has its own selection, from which the dialogs, the price and the request to the server are
 * worked out. Rows come from recycled pages, so one row object shows different records over time.
 */
#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/player/PlayerFwd.h"
#include "game/menus/inventory/SellMenuSettings.h"
#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

#include <array>
#include <cstdint>

namespace VQX {
class UIAmuletListItem2;
class UIItemListItem2;
class UIWeaponListItem2;
struct RequestUserItemShopSell;
} // namespace VQX

namespace VQX::Menu {

class MenuSellSupportDialog;
class MenuSellSupportWarningDialog;
class MenuSellEquipmentDialog;
class MenuSellEquipmentWarningDialog;
class MenuSellItemDialog;
struct SellDialogResult;

// Turns owned support cards, swords, amulets and items into game money. The player picks up to ten things of one tab,
// or one item with a count; the screen then warns about valuable ones, confirms the price, checks the money's cap and
// sells through the server. The player data changes only once the server has taken the sale.
class MenuSellList : public MenuListAll2 {
public:
    using TabType = SellMenuSettings::TabType;

    static constexpr const char* SE_BANK = "SE_SUP_REINFORCE";
    static constexpr int SELECT_MAX_NUM = 10;
    static constexpr int SUP_WARNING_RARITY = 3;
    static constexpr int WEP_WARNING_RARITY = 3;
    static constexpr int AMU_WARNING_RARITY = 3;
    static constexpr int SUP_WARNING_LIMIT_COUNT = 1;
    // Must equal the number of TabType values, as it sizes selectItemList, which is indexed by the
    // enum: Support is 0 and Item is 3, the last of four places. A further tab needs a higher
    // count here, or its index lies past the array.
    static constexpr int TabCount = 4;

    // All but None, StartUp and EndMenu come as a Ready and Main pair. None is -1, so the values
    // from StartUp on count from 0.
    enum class EStep {
        None = -1,
        StartUp,
        SelectItem_Ready,
        SelectItem_Main,
        OpenDialog_SellWarning_Support_Ready,
        OpenDialog_SellWarning_Support_Main,
        OpenDialog_SellWarning_Weapon_Ready,
        OpenDialog_SellWarning_Weapon_Main,
        OpenDialog_SellWarning_Amulet_Ready,
        OpenDialog_SellWarning_Amulet_Main,
        OpenDialog_Sell_Support_Ready,
        OpenDialog_Sell_Support_Main,
        OpenDialog_Sell_Weapon_Ready,
        OpenDialog_Sell_Weapon_Main,
        OpenDialog_Sell_Amulet_Ready,
        OpenDialog_Sell_Amulet_Main,
        OpenDialog_Sell_Item_Ready,
        OpenDialog_Sell_Item_Main,
        GameMoneyLimit_Confirm_Ready,
        GameMoneyLimit_Confirm_Main,
        Sell_Ready,
        Sell_Main,
        EndMenu,
    };

    // One chosen thing: its user id, and how many (always 1 but for items).
    struct SSellInfo {
        // The count comes first, so a single value in braces sets it and not the id: SSellInfo{7}
        // means seven of id 0.
        int num = 1;
        int id = 0;
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EStep Step() const { return step; }
    TabType CurrentTab() const { return tabType; }
    // Returns the live list, not a copy, so it changes with the player's choice. Unlike the index
    // in CurrentSelection, at() is checked and throws std::out_of_range for a value that is no
    // tab.
    const std::vector<SSellInfo>& Selection(TabType tab) const { return selectItemList.at(Index(tab)); }
    // The tab's price, in 64 bits: a sum that 32 bits would wrap must still meet the money's cap.
    std::int64_t _getSelectItemTotalMoney(TabType tab) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    ListRules Rules() const override;
    void _UpdateSort() override;
    void OnLifting() override;

private:
    static std::size_t Index(TabType tab) { return static_cast<std::size_t>(tab); }
    std::vector<SSellInfo>& CurrentSelection() { return selectItemList[Index(tabType)]; }
    int SaleNumber(int id) const;

    Task LoadDialogs(Outcome<ContactResult> failure);
    void _CreateList(TabType tab);
    // The four Fill methods have the shape of RecycledPage::Fill. A row is reused for one record
    // after another, so whatever can differ between records has to be set each time.
    void FillSupportRow(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card);
    void FillWeaponRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword);
    void FillAmuletRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet);
    void FillItemRow(UIItemListItem2& row, std::shared_ptr<UserItemData> item);
    void RefreshSupportRow(UISupIcon2& icon) const;
    void RefreshWeaponRow(UIWeaponListItem2& row) const;
    void RefreshAmuletRow(UIAmuletListItem2& row) const;
    RowHandlers Handlers(SoundDefine::ESECommonUI sound);

    void _ChangeTab(const std::string& label);
    void _UpdateTab();
    void _refreshItemIcon();
    void ClearSelections();
    bool HasAnySelection() const;

    void _OnItem(int id);
    void _OnReset();
    void _OnDecision();
    void PlaySe(const char* cue) const;

    void StartStep(EStep main, Task task);
    Task _procOpenDialogSellWarningSupport_Cotoutine();
    // Swords and amulets share this coroutine and one dialog, though EStep gives each its own
    // steps, so the tab has to be passed in.
    Task _procOpenDialogSellWarningEquipment_Cotoutine(TabType tab);
    Task _procOpenDialogSellSupport_Coroutine();
    Task _procOpenDialogSellEquipment_Coroutine(TabType tab);
    Task _procOpenDialogSellItem_Coroutine();
    Task _procGameMoneyLimitConfirm_Coroutine();
    Task _procSell_Coroutine();
    Task ItemSell_Coroutine(DelegateContactEnd inEndCallback);
    RequestUserItemShopSell SellRequest() const;
    // Takes the request itself, so that what leaves the player data matches what the server was
    // asked to sell.
    void ApplySale(const RequestUserItemShopSell& sale);

    std::vector<std::shared_ptr<UserSupportCardData>> SelectedSupports() const;
    std::vector<std::shared_ptr<UserWeaponData>> SelectedWeapons() const;
    std::vector<std::shared_ptr<UserAmuletData>> SelectedAmulets() const;

    void _OpenDetailesInfo(int userID);
    void OnDetailsEnd();
    void OnSwordDetailsEnd(TaskHandle lockRequest);
    Task waitOkatanaLockConnection(TaskHandle lockRequest);
    void DropLocked();

    EStep step = EStep::None;
    TabType tabType = TabType::Support;
    SellMenuSettings sellMenuSettings;
    std::array<std::vector<SSellInfo>, TabCount> selectItemList;
    SupportCardPage supportPage;
    RecycledPage<UserWeaponData, UIWeaponListItem2> weaponPage;
    RecycledPage<UserAmuletData, UIAmuletListItem2> amuletPage;
    RecycledPage<UserItemData, UIItemListItem2> itemPage;
    // KeptBundles does not unload anything when it is destroyed, so Release has to be called
    // before this object goes, or the names are lost with it.
    KeptBundles bundleList;
    Ref<MenuSellSupportDialog> sellSupDialog;
    Ref<MenuSellSupportWarningDialog> sellSupWarningDialog;
    Ref<MenuSellEquipmentDialog> sellEquipmentDialog;
    Ref<MenuSellEquipmentWarningDialog> sellEquipmentWarningDialog;
    Ref<MenuSellItemDialog> sellItemDialog;
    Ref<ButtonController> decide_Button;
    Ref<ButtonController> reset_Button;
    Ref<GameObject> total_GO;
    Ref<TextController> textTotalSold;
    Ref<RectTransformGroup> textExSelNum;
    ContactResult contactResult;
};

EnumNames NamesOf(MenuSellList::EStep);

} // namespace VQX::Menu
