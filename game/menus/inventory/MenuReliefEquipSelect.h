#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/inventory/MenuReliefSelect.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX {
class UIAmuletListItem2;
class UISkillInfomationSimple2;
class UIStatusInfomationAmulet;
class UIStatusInfomationEquipUnit;
class UIStatusInfomationWeapon;
class UIWeaponIcon2;
class UIWeaponListItem2;
} // namespace VQX

namespace VQX::Menu {

class MenuReliefCtrl;

// What the three equipment pickers of the friend-support editor share: one selection that a second press clears, the
// piece equipped when the picker opened, a preview of the change, and the decide button that writes the choice into
// the editor's working copy and goes back. The back button goes back without a change. The party menu's pickers are
// built on these: they override the slot they edit and the way back.
class MenuReliefEquipSelectBase : public MenuListAll2 {
public:
    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;
    Task CleanUp(SceneArgs arguments) override;

    int SelectedID() const { return selectedID; }
    int EquipedID() const { return equipedID; }
    // A press on a row, as its button does it.
    void _pushItem(int id);
    virtual void _pushDecideButton();

protected:
    void OnCreate() override;
    void _UpdateSort() override { _refreshItems_Sort(); }

    // The piece of the working copy that this picker edits, and the write of a new one (0 takes it off).
    virtual int EquippedInCopy() const = 0;
    virtual int DecideComparedID() const { return EquippedInCopy(); }
    virtual void WriteChoice(int id) = 0;
    virtual void _createList() = 0;
    virtual void _cleanUpList() = 0;
    virtual void _refreshItems_Sort() = 0;
    virtual void _refreshSelectInfo() = 0;
    virtual void RefreshRowOf(int id) = 0;
    virtual void ClearNewMarks() const {}

    static Ref<MenuReliefCtrl> Root();
    // The slot whose equipment is chosen; an empty one when the host has none.
    virtual const UserPartyUnitData& EditedSlot() const;
    virtual bool IsHostIdle() const;
    virtual void SetHostBackButton();
    // Back one level, with the choice written into the working copy kept or dropped.
    virtual void RequestBack(bool keepsChoice) const;
    // Whether the row of that id shows the selection, and with it the remove look.
    bool IsSelected(int id) const { return id != 0 && id == selectedID; }
    bool IsRemoval(int id) const { return IsSelected(id) && id == equipedID; }

    Ref<GameObject> blankText;
    int selectedID = 0;
    int equipedID = 0;
};

// The sword: swords the lent unit cannot hold are greyed with their badge; the preview shows parameters or skills.
class MenuReliefEquipWeaponSelect : public MenuReliefEquipSelectBase {
public:
    enum class EWeaponOrganizeResult { Success = 0, Error_EquipWeapon_NotPossible_Equip = 2 };
    static constexpr const char* PARTY_WEAPON_SELECT_VIEW_STATUS_TEXT_ID = "PARTY_WEAPON_SELECT_VIEW_STATUS";
    static constexpr const char* PARTY_WEAPON_SELECT_VIEW_SKILL_TEXT_ID = "PARTY_WEAPON_SELECT_VIEW_SKILL";

    static int CheckOrganizeResultEquipWeapon(int inTargetUnitIndex, const std::shared_ptr<UserWeaponData>& weapon);
    static bool _isPossibleSelect(int inResult);
    const RecycledPage<UserWeaponData, UIWeaponListItem2>& Page() const { return page; }

protected:
    void OnCreate() override;
    ListRules Rules() const override { return ListRules::Weapons(sortIndex); }
    int EquippedInCopy() const override;
    void WriteChoice(int id) override;
    void _createList() override;
    void _cleanUpList() override;
    void _refreshItems_Sort() override;
    void _refreshSelectInfo() override;
    void RefreshRowOf(int id) override;
    void ClearNewMarks() const override;
    // The check's bits for a candidate, and whether the row shows the equipped badge.
    virtual int WeaponCheck(const std::shared_ptr<UserWeaponData>& sword) const;
    virtual bool ShowsEquipped(int id, int result) const;
    virtual void ShowBoostBadge(UIWeaponIcon2&, const std::shared_ptr<UserWeaponData>&) const {}

private:
    void FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword);
    void _refreshItem_ButtonStatus_ByItem(UIWeaponListItem2& row);
    void _refreshViewSwitch();
    void OpenDetails(int id);
    Task waitOkatanaLockConnection(TaskHandle task);

    ListRules::Slot sortIndex = ListRules::Slot::PartyWeapon;
    RecycledPage<UserWeaponData, UIWeaponListItem2> page;
    KeptBundles bundleEquipIconList;
    Ref<UIWeaponListItem2> equipedWeapon_Item;
    Ref<UIStatusInfomationWeapon> statusInfo_Item;
    Ref<GameObject> skillInfoTop_GO;
    Ref<UISkillInfomationSimple2> equippedSkillInfo_Item;
    Ref<UISkillInfomationSimple2> selectedSkillInfo_Item;
    Ref<ButtonController> viewSwitch_Button;
    Ref<TextController> viewSwitch_Text;
    bool infomationSwitch = false;
};

// The amulet: every amulet can be chosen; the preview compares defence and the seven resistances.
class MenuReliefEquipAmuletSelect : public MenuReliefEquipSelectBase {
public:
    const RecycledPage<UserAmuletData, UIAmuletListItem2>& Page() const { return page; }

protected:
    void OnCreate() override;
    ListRules Rules() const override { return ListRules::Amulets(sortIndex); }
    int EquippedInCopy() const override;
    // The amulet picker compares with what was equipped when it opened.
    int DecideComparedID() const override { return equipedID; }
    void WriteChoice(int id) override;
    void _createList() override;
    void _cleanUpList() override { _creanUpList(); }
    void _refreshItems_Sort() override;
    void _refreshSelectInfo() override;
    void RefreshRowOf(int id) override;
    void ClearNewMarks() const override;
    virtual bool ShowsEquipped(int id) const { return id != 0 && id == equipedID; }

private:
    void _creanUpList();
    void FillRow(UIAmuletListItem2& row, std::shared_ptr<UserAmuletData> amulet);
    void _refreshItem_ButtonStatus_ByItem(UIAmuletListItem2& row);

    ListRules::Slot sortIndex = ListRules::Slot::PartyAmulet;
    RecycledPage<UserAmuletData, UIAmuletListItem2> page;
    KeptBundles bundleList;
    Ref<UIAmuletListItem2> equipedAmulet_Item;
    Ref<UIStatusInfomationAmulet> statusInfo_Item;
};

// The auxiliary unit: any card but the lent unit's own; the preview shows what she would add to the lent unit.
class MenuReliefEquipUnitSelect : public MenuReliefEquipSelectBase {
public:
    const UnitCardPage& Page() const { return page; }
    std::vector<MenuReliefEquipUnitFrame> Frames() const;

protected:
    void OnCreate() override;
    ListRules Rules() const override { return ListRules::UnitCards(sortIndex); }
    int EquippedInCopy() const override;
    void WriteChoice(int id) override;
    void _createList() override;
    void _cleanUpList() override;
    void _refreshItems_Sort() override;
    void _refreshSelectInfo() override;
    void RefreshRowOf(int id) override;
    virtual void _refreshItemInformation(MenuReliefEquipUnitFrame& frame);
    virtual void OnIconHold(int id);

private:
    void FillIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card);

    ListRules::Slot sortIndex = ListRules::Slot::PartyUnit;
    UnitCardPage page;
    KeptBundles bundleList;
    Ref<GameObject> equipedUnitInfo_GO;
    Ref<UIStatusInfomationEquipUnit> selectUnitStatusInfo_Item;
};

} // namespace VQX::Menu
