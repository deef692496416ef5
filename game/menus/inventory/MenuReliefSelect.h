#pragma once

#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

// The friend-support editor's choice of the lent unit: every owned card, the lent one first, greyed and locked. A tap
// on another card makes her the lent unit, with no auxiliary unit, sword or amulet, and goes back to the top screen.
class MenuReliefSelect : public MenuListAll2 {
public:
    static constexpr const char* PARTY_MAIN_UNIT_SELECT_SUB_TITLE_TEXT_ID = "PARTY_MAIN_UNIT_SELECT_SUB_TITLE";

    Task OnPreOpen() override;
    Task OnPostClose() override;

    const UnitCardPage& Page() const { return unitPage; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override { return ListRules::UnitCards(sortIndex); }
    void _UpdateSort() override { _refreshItems_Sort(); }
    void OnLifting() override;

private:
    void _createItems();
    void _refreshItems_Sort();
    void _refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card);
    void _pushIcon_Success(int userCardID);
    void _equip(int inUserID);
    void _openMainUnitDetails(int userCardID);
    static void RemoveNewMarks();

    ListRules::Slot sortIndex = ListRules::Slot::PartyUnit;
    UnitCardPage unitPage;
    KeptBundles bundleList;
};

// One cell of the auxiliary-unit picker: its unit icon and the cursor of the selection.
class MenuReliefEquipUnitFrame {
public:
    explicit MenuReliefEquipUnitFrame(Ref<GameObject> inTopGO);

    // The cursor shows the remove look when the selection would take the auxiliary unit off.
    void SetSelect(bool inbSwitch, bool inbRemove);
    void Destroy();

    Ref<UIUnitIcon2> UnitIcon() const { return unit_Icon; }

private:
    Ref<GameObject> top_GO;
    Ref<UIUnitIcon2> unit_Icon;
    Ref<ImageAssetController> cursor_Image;
};

} // namespace VQX::Menu
