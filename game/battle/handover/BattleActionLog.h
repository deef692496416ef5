#pragma once

#include "engine/base/DateTime.h"
#include "game/core/Obscured.h"

#include <vector>

namespace VQX::Network::HttpDefine {
struct RequestPvpBattleActionLog;
}

namespace VQX::Battle {

// An effect token on a unit.
struct EffectLog {
    EncInt type;
    EncInt value;
    EncInt turn;
};

// A unit, or a support card, at one moment.
struct CharacterInfoLog {
    static constexpr int SupportCardIndex = -1;

    EncInt team_index;
    EncInt character_index; // the unit's slot
    EncString character_card_id;
    std::vector<EffectLog> effects;
};

// The hits on one target.
struct DamageLog {
    std::vector<EncInt> damages;
};

// One skill as it was executed.
struct ActionLog {
    // Also makes an empty damage slot for each.
    void SetBeforeTargets(std::vector<CharacterInfoLog> targets);
    // Targets with one card id share the slot of the first: the server expects that.
    void AddDamage(const std::string& targetMasterID, int amount);

    CharacterInfoLog source_character;
    EncInt skill_type;
    EncString skill_id;
    EncInt level;
    std::vector<CharacterInfoLog> before_targets;
    std::vector<DamageLog> damages;
    std::vector<CharacterInfoLog> after_targets;
};

struct TurnLog {
    std::vector<ActionLog> actions;
};

struct WaveLog {
    std::vector<TurnLog> turns;
};

// The skills of a league battle by wave and turn, which go to the server with its result. A new log is in its first
// wave. Turns are counted from 1 in each wave.
class BattleActionLog {
public:
    // A battle of several waves keeps the start of its last.
    void StartWave(DateTime now);
    void StartTurn(int waveTurnCount) { Turn(waveTurnCount); }
    void AdvanceWave() { waves.emplace_back(); }
    // A skill at the start of a wave comes before its turn has started, and counts as part of it.
    void AddActionLog(ActionLog action, int waveTurnCount);
    void Complete(DateTime now, bool isEnableAuto);

    Network::HttpDefine::RequestPvpBattleActionLog ConvertRequestDataBattleActionLog() const;

private:
    TurnLog& Turn(int waveTurnCount);
    void SetMaxDamageLog();

    EncString battle_start_date;
    EncString battle_end_date;
    EncInt max_damage; // the largest single hit
    bool isAuto = false;
    std::vector<WaveLog> waves = std::vector<WaveLog>(1);
};

} // namespace VQX::Battle
