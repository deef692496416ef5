#pragma once

#include "game/menus/inventory/MenuReliefSelect.h"

namespace VQX::Menu {

class MenuPartyCtrl;

// The party menu's choice of the main unit of one slot. A tap on another unit sets her and goes back; a tap on the
// slot's own unit takes her out, after a question. The list shows units that the slot may not take greyed and locked.
class MenuPartyMainUnitSelect : public MenuMainUnitSelectBase {
public:
    static constexpr const char* PARTY_ALL_EMPTY_ERROR_TEXT_ID = "PARTY_BATTLE_UNIT_PARTY_ALL_EMPTY_ERROR";

    Task StartUp(SceneArgs arguments) override;
    Task OnPreOpen() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

protected:
    ListRules Rules() const override;
    int FirstUnitID() const override;
    void ShowCard(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) override;
    void _refreshItems_ButtonState(UIUnitIcon2& icon, const std::shared_ptr<UserUnitCardData>& card) override;

private:
    static Ref<MenuPartyCtrl> Root();

    void _pushIcon_Success(int userCardID);
    void _equip(int userCardID);
    void AskRemoval(int userCardID);
    void SetBackHandling();

    bool isTower = false;
    ListRules::Slot sortIndex = ListRules::Slot::PartyUnit;
};

} // namespace VQX::Menu
