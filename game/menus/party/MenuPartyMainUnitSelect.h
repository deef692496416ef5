#pragma once

#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

class MenuPartyCtrl;

// The party menu's choice of the main unit of one slot. A tap on another unit sets her and goes back; a tap on the
// slot's own unit takes her out, after a question. The list shows units that the slot may not take greyed and locked.
class MenuPartyMainUnitSelect : public MenuListAll2 {
public:
    static constexpr const char* PARTY_MAIN_UNIT_SELECT_SUB_TITLE_TEXT_ID = "PARTY_MAIN_UNIT_SELECT_SUB_TITLE";
    static constexpr const char* PARTY_ALL_EMPTY_ERROR_TEXT_ID = "PARTY_BATTLE_UNIT_PARTY_ALL_EMPTY_ERROR";

    Task StartUp(SceneArgs arguments) override;
    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override;
    void _UpdateSort() override { _refreshItems_Sort(); }
    void OnLifting() override;

private:
    static Ref<MenuPartyCtrl> Root();

    void _createItems();
    void _refreshItems_Sort();
    void _refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card);
    void _pushIcon_Success(int userCardID);
    void _equip(int userCardID);
    void AskRemoval(int userCardID);
    void _openMainUnitDetails(int userCardID);
    void SetBackHandling();
    Task EnableScrollAfterTutorial();
    static void RemoveNewMarks();

    bool isTower = false;
    ListRules::Slot sortIndex = ListRules::Slot::PartyUnit;
    UnitCardPage unitPage;
    KeptBundles bundleList;
};

} // namespace VQX::Menu
