#pragma once

#include "game/data/wire/battle/BattleReportRecords.h"

// The report is a wire record; what fills it is the battle that has just ended.
namespace VQX::Battle {

// The finished battle's turns, continues, special moves and supports used, the player's units' ends, the enemies
// beaten and, for a raid, the damage that each enemy took.
ClientBattleResultData AccountOfFinishedBattle(bool isBossDamage);

} // namespace VQX::Battle
