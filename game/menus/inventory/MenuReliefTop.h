#pragma once

#include "game/menus/party/PartyUnitScreen.h"

namespace VQX::Menu {

// The friend-support editor's first screen: the lent unit with her auxiliary unit, sword and amulet, her parameters
// or her skills, the ways to the four choosers, the three remove buttons and the decide button.
class MenuReliefTop : public PartyUnitScreen {
public:
    Task OnPreOpen() override;

protected:
    void OnCreate() override;
    void OpenMainUnitSelect() override;
    void OpenEditor(EEquipKind kind) override;
    void OnRemove(EEquipKind kind) override;

private:
    void _refreshEquipData(const UserPartyUnitData& inUnitData);

    Ref<ButtonController> decide_Button;
    Ref<ButtonController> reliefSelect_Button;
};

} // namespace VQX::Menu
