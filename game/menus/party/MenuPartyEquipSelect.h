#pragma once

#include "game/menus/inventory/MenuReliefEquipSelect.h"

namespace VQX::Menu {

class MenuPartyCtrl;

// The party menu's three equipment pickers of one unit slot. They edit the slot in the party menu's working copy of
// the presets: decide keeps the choice and goes back one level, back drops it. A piece that another slot of the preset
// holds can be chosen; decide then asks, naming that slot's unit, and moves the piece.
namespace PartyEquip {
Ref<MenuPartyCtrl> Root();
const UserPartyUnitData& TargetSlot();
bool IsIdle();
void SetBackButton();
void RequestBack(bool keepsChoice);
// The question before a piece is taken from the slot that holds it; `moved` runs on yes.
void AskMove(const char* titleID, const char* messageID, const std::shared_ptr<UserPartyUnitData>& holder,
             std::function<void()> moved);

// What the decide button does with the chosen piece, and where another slot of the preset holds it.
struct Choice {
    int selected = 0;
    int equipped = 0;
    bool isHeldElsewhere = false;
    std::shared_ptr<UserPartyUnitData> holder;
};
// The piece that the slot holds comes off; one that another slot holds moves here once the player agrees; any other
// goes on. Each then goes back with the choice kept. `write` puts an id (0 for none) in the slot and says whether its
// picker is still there to do so.
void Decide(const Choice& choice, const char* titleID, const char* messageID, std::function<bool(int id)> write);
} // namespace PartyEquip

class MenuPartyEquipWeaponSelect : public MenuReliefEquipWeaponSelect {
public:
    static constexpr const char* ALREADY_EQUIP_ERROR_TITLE_TEXT_ID =
        "PARTY_EQUIP_WEAPON_SELECT_ALREADY_EQUIP_ERROR_TITLE";
    static constexpr const char* ALREADY_EQUIP_ERROR_MSG_TEXT_ID = "PARTY_EQUIP_WEAPON_SELECT_ALREADY_EQUIP_ERROR";

    static constexpr const char* SUB_EXPLAIN_TEXT_ID = "LB_WEAPON_EQUIP_SUB_EXPLAIN";
    static constexpr const char* EQUIP_NOW_TEXT_ID = "WEAPON_EQUIP_NOW";

    void _pushDecideButton() override;

protected:
    void OnCreate() override;
    const UserPartyUnitData& EditedSlot() const override { return PartyEquip::TargetSlot(); }
    bool IsHostIdle() const override { return PartyEquip::IsIdle(); }
    void SetHostBackButton() override { PartyEquip::SetBackButton(); }
    void RequestBack(bool keepsChoice) const override { PartyEquip::RequestBack(keepsChoice); }
    void WriteChoice(int id) override;
    int WeaponCheck(const std::shared_ptr<UserWeaponData>& sword) const override;
    bool ShowsEquipped(int id, int result) const override;
    void ShowBoostBadge(UIWeaponIcon2& icon, const std::shared_ptr<UserWeaponData>& sword) const override;
};

class MenuPartyEquipAmuletSelect : public MenuReliefEquipAmuletSelect {
public:
    static constexpr const char* ALREADY_EQUIP_ERROR_TITLE_TEXT_ID =
        "PARTY_EQUIP_AMULET_SELECT_ALREADY_EQUIP_ERROR_TITLE";
    static constexpr const char* ALREADY_EQUIP_ERROR_MSG_TEXT_ID = "PARTY_EQUIP_AMULET_SELECT_ALREADY_EQUIP_ERROR";

    void _pushDecideButton() override;

protected:
    const UserPartyUnitData& EditedSlot() const override { return PartyEquip::TargetSlot(); }
    bool IsHostIdle() const override { return PartyEquip::IsIdle(); }
    void SetHostBackButton() override { PartyEquip::SetBackButton(); }
    void RequestBack(bool keepsChoice) const override { PartyEquip::RequestBack(keepsChoice); }
    void WriteChoice(int id) override;
    bool ShowsEquipped(int id) const override;

private:
    int AmuletCheck(int id) const;
};

// The auxiliary unit: the slot's own unit, any slot's main unit and another slot's auxiliary unit are greyed and
// locked, as are cards the player does not own.
class MenuPartyEquipUnitSelect : public MenuReliefEquipUnitSelect {
protected:
    const UserPartyUnitData& EditedSlot() const override { return PartyEquip::TargetSlot(); }
    bool IsHostIdle() const override { return PartyEquip::IsIdle(); }
    void SetHostBackButton() override { PartyEquip::SetBackButton(); }
    void RequestBack(bool keepsChoice) const override { PartyEquip::RequestBack(keepsChoice); }
    void WriteChoice(int id) override;
    void _refreshItemInformation(MenuReliefEquipUnitFrame& frame) override;
};

} // namespace VQX::Menu
