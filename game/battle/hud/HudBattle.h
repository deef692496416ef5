#pragma once

#include "game/Prelude.h"
#include "game/battle/handover/BattleData.h"

namespace VQX::Battle {

// What the HUD shows of the battle that it opens over, handed to it as it opens: the kind of battle, its waves, and
// what the player may leave to the battle or look up. None of it changes while the HUD stands (a retry fights the same
// quest); a raid's parameters, which the next battle of a retry brings anew, the HUD asks of the battle
// (`HudLinks::RaidParams`). A HUD shown without a battle has the default: a quest of one wave.
struct HudBattle {
    using EMode = BattleData::EMode;

    // Taken from the hand-over record as the battle opens.
    static HudBattle Of(const BattleData& handOver);

    bool IsPvE() const { return mode == EMode::PvE; }
    bool IsMultiRaid() const { return mode == EMode::MultiRaid; }
    bool IsBossBattle() const { return mode == EMode::NestInvBossSingle || mode == EMode::NestInvBossMulti; }

    EMode mode = EMode::Quest;
    int waveMax = 1;
    bool isTutorial = false;         // the player chooses every command: no automatic battle
    bool isAutoRetryRefused = false; // automatic battle, but no automatic re-battle
    bool hasQuestDetail = false;     // the option button opens the quest's or the tower floor's detail
};

} // namespace VQX::Battle
