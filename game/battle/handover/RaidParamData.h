#pragma once

#include "game/core/Obscured.h"
#include "game/data/records/quest/SpecialAttackTypes.h"
#include "game/data/wire/battle/BattleStartRecords.h"

namespace VQX {
struct ResponseRaidQuestReceived;
}

namespace VQX::Battle {

// A raid boss's whole break gauge, in the hundredths of a percent that its shares are counted in.
inline constexpr int WholeBreakGauge = 10000;

// What the raid report gathers about the boss, from the replies that open the run and that start its battle.
struct ReportRaidData {
    void TakeQuest(const ResponseRaidQuestReceived& quest);
    void TakeBattle(const HttpDefine::ResponseRaidQuestDetailBattle::Data& battle);

    // What the chosen stamina rate adds. The two powers are whole multiples.
    EncInt staminaPowerAttack;
    EncInt staminaPowerOhgi;
    EncInt staminaBreakBase;
    EncInt combatPower;
    EncInt dangerRate;
    EncInt dangerMax;
    EncInt limitTurn;
    SpecialAttackTypes raid_special_attack_types;
    std::string raid_quest_special_mention;
    EncInt breakHPPercent; // the share of the gauge that is left
    EncInt breakMax;
    EncInt HPColor; // the HP of one bar of the boss's gauge
};

// The same, as the battle reads it. It stays until the next raid is set up.
struct RaidParamData {
    void SetData(const ReportRaidData& report);

    EncInt staminaPowerAttack;
    EncInt staminaPowerOhgi;
    EncInt staminaBreakBase;
    EncInt combatPower;
    SpecialAttackTypes raid_special_attack_types;
    std::string raid_quest_special_mention;
    EncInt dangerRate = 1;
    EncInt dangerMax = 5;
    EncInt limitTurn = 10;
    EncInt breakPerRaw; // the share of the gauge that was left
    EncInt breakHP;     // what was broken before this battle, in hundredths of a point
    EncInt breakMax = 80000;
    EncInt HPColor = 1000;
};

} // namespace VQX::Battle
