#pragma once

#include "game/menus/pve/unit/ReadOnlyUnitPage.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
}

namespace VQX {
class UserPartyPvEData;
} // namespace VQX

namespace VQX::Menu {

class LeagueControler;

// One unit of a league opponent's stored party, read only: her cut-in, equipment, name, level and base-ups, her
// parameters as they count in that party, and her skills. The page switch is the one working control.
class LeagueEnemyUnit : public MenuScene {
public:
    static constexpr std::array<const char*, 2> TOP_ANIM_HASH = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr std::array<const char*, 2> BUTTON_ANIM_HASH = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};

    Task StartUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // false: the parameter page; true: the skill page.
    bool ViewSwitch() const { return page.IsSkillPage(); }
    int SkillPanelCount() const { return page.SkillPanelCount(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr float HoldSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.3f;

    LeagueControler& League() const;
    void BlockInput(bool isBlocked);
    bool TakeTouch();
    void _pushMainUnitSelect(const std::string& text, const std::string& label);
    void PushSwitch();

    Ref<Engine::Animator> top_Animator;
    Ref<Engine::Animator> topBtn_Animator;
    ReadOnlyUnitPage page;
    std::shared_ptr<UserPartyPvEData> PveParty;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

// The first league's, under its controller.
class PvEEnemyUnit : public LeagueEnemyUnit {};
// The second league's, under its controller.
class NewPvEEnemyUnit : public LeagueEnemyUnit {};

} // namespace VQX::Menu
