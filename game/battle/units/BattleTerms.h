#pragma once

#include "game/battle/handover/BattleMode.h"
#include "game/core/Obscured.h"

#include <string>

namespace VQX::Battle {

class BattleData;

// What a battle is fought under: the kind of battle, the season event whose lines its speakers say, and what a raid's
// chosen stamina adds. The battle takes it from the hand-over record as it opens, and again as a retry opens (whose
// call to the server sets the raid up anew), and keeps it (`BattleState::terms`); the rules and the show read it there.
// An object made without a battle fights under the defaults: a quest, out of season.
struct BattleTerms {
    static BattleTerms Of(const BattleData& handOver);

    bool IsPvE() const { return mode == EBattleMode::PvE; }
    bool IsMultiRaid() const { return mode == EBattleMode::MultiRaid; }

    EBattleMode mode = EBattleMode::Quest;
    std::string seasonEventCode; // empty out of season
    // A raid's: whole multiples added to the damage rate of a normal attack and of a special move, and the break that
    // each hit on the boss adds before its damage counts.
    EncInt staminaPowerAttack;
    EncInt staminaPowerOhgi;
    EncInt staminaBreakBase;
};

} // namespace VQX::Battle
