#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>

namespace VQX {
class UserPartyPvEData;
}

namespace VQX::Menu {

class LeagueControler;
class PvEPartyFormationUnitData;

// What the league views of an opponent share: the chosen opponent, the controller's block and mode requests, and a
// touch lock of a tenth of a second after the view is shown.
class LeagueOpponentView : public MenuScene {
protected:
    void OnCreate() override;
    void OnUpdate() override;

    LeagueControler& League() const;
    void BlockInput(bool isBlocked);
    // Back to the opponent's detail.
    void RequestDetail();

    std::shared_ptr<UserPartyPvEData> PveParty;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

// The opponent's support cards, one row each: her name, the card's skill, level and limit breaks, and its icon. Every
// one of the eight slots is walked, so that a gap leaves no card out.
class PvESupport : public LeagueOpponentView {
public:
    Task StartUp(SceneArgs args) override;

protected:
    void OnCreate() override;

private:
    void OnClose();

    Ref<GameObject> unitObj;
    Ref<GameObject> contentObj;
};

// The opponent's formation: the four units on the formation's panel with what it gives their rows, and its name.
class PvETairetu : public LeagueOpponentView {
public:
    static constexpr int UnitSlots = 4;

    Task StartUp(SceneArgs args) override;

protected:
    void OnCreate() override;

private:
    void OnClose();

    Ref<GameObject> unitTop;
    std::array<Ref<PvEPartyFormationUnitData>, UnitSlots> unitObj;
};

} // namespace VQX::Menu
