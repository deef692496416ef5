#pragma once

#include "game/battle/handover/BattleSeed.h"
#include "game/core/define/SkillTypes.h"

// The small tests of the battle rules, on the seeded generator (BattleSeed.h) and the tuning values.
namespace VQX::Battle::BattleUtil {

// 100 hits and 0 or less misses without drawing; anything else draws a roll of 0-99 that hits below the percent.
bool CheckExec(int execPercent, int& execRole, bool happen = false);
bool CheckExec(int execPercent);

bool IsNearDeath(int hpnow, int hpmax, bool isDefault);
bool CheckNearDeath(float& outRate, int hpnow, int hpmax, bool isDefault);
// Against one bar of a boss's gauge of that many bars (one for fewer).
bool CheckNearDeath_Boss(float& outRate, int hpnow, int hpmax, int barCount, bool isDefault);

bool IsPassiveCondition(int now, int max, EBtalSkillComparisonOperator comparisonOperators, int percent,
                        bool isDefault);
bool PassiveConditionMoreThenEqual(float percent, int now, int max, bool isDefault);
bool PassiveConditionLessThan(float percent, int now, int max, bool isDefault);

} // namespace VQX::Battle::BattleUtil
