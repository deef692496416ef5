#pragma once

#include "game/Prelude.h"

#include <cstdint>

namespace VQX {
struct ResponseMasterDataBattleStage_Deep;
}

// The one generator that the battle's rules draw from, so that a seed replays its battle.
namespace VQX::Battle::BattleUtil {

void InitRandomSeed(int seed);
// In [min, max).
int GetRandomInt(int min, int max);

// The low 32 bits of the run's temporary id; where those are 0, what the first enemy's uuid gives; else 0.
int GenerateSeed(const ResponseMasterDataBattleStage_Deep& stage, std::int64_t temporaryId);

} // namespace VQX::Battle::BattleUtil
