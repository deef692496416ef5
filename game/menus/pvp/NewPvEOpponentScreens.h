#pragma once

#include "game/menus/pve/LeagueEnemyPlayer.h"
#include "game/menus/pve/PvESupport.h"

namespace VQX::Menu {

// The second league's opponent detail: a challenge, with no stamina to test, asks the controller for the party screen
// with the opponent's number, target and power.
class NewPvEEnemyPlayer : public LeagueEnemyPlayer {
protected:
    void OnChallenge() override;
};

// The second league's views of the opponent's support cards and formation, as the first league's.
class NewPvESupport : public PvESupport {};
class NewPvETairetu : public PvETairetu {};

} // namespace VQX::Menu
