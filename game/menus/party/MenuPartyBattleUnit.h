#pragma once

#include "game/menus/party/PartyUnitScreen.h"

namespace VQX::Menu {

class MenuPartyCtrl;

// One unit slot of the party in full: her cut-in, her sword, amulet and auxiliary unit, her parameters and her skills.
// From here the slot editors open; the decide button keeps what they changed, the back buttons ask before dropping it.
class MenuPartyBattleUnit : public PartyUnitScreen {
public:
    static constexpr const char* NOT_SAVE_RETURN_QUESTION_TEXT_ID = "PARTY_BATTLE_UNIT_NOT_SAVE_RETURN_QUESTION";

    Task OnPreOpen() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

protected:
    void OnCreate() override;
    void OpenMainUnitSelect() override;
    void OpenEditor(EEquipKind kind) override;
    void OnRemove(EEquipKind kind) override;

private:
    static Ref<MenuPartyCtrl> Root();

    void _refreshUnit();
    void _refreshEquipData();
    void FillEquipParts(const std::shared_ptr<UserPartyUnitData>& slot);
    void OnBack(std::function<void()> afterBack);
    void GoBack(bool isKeep, const std::function<void()>& afterBack);

    Ref<ButtonController> decide_Button;
};

} // namespace VQX::Menu
