#pragma once

#include "game/menus/pve/unit/ReadOnlyUnitPage.h"
#include "game/menus/raid/windows/MulitRaidPartyBase.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX::Menu {

// One member of another player's party: the unit with her picture, her equipment, her parameters in the party and her
// skills. The window only shows; its switch turns the page, the status bar's back button returns to the party.
class MulitRaidPartyUnitWindow : public MulitRaidPartyBase {
public:
    void Open(std::shared_ptr<UserPartyData> party, int option) override;
    void Close() override;

    bool IsSkillPage() const { return page.IsSkillPage(); }
    int SkillPanelCount() const { return page.SkillPanelCount(); }

protected:
    void OnCreate() override;

private:
    Task Opening();
    Task Closing();
    void OnSwitch();

    ReadOnlyUnitPage page;
    Ref<Engine::Animator> mainAnimator;
    Ref<Engine::Animator> buttonAnimator;
    bool isAwake = false;
};

} // namespace VQX::Menu
