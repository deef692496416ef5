/*
 * Answers the yes-or-no questions of battle: percentage rolls, whether HP counts as near death,
 * and whether a passive skill's threshold is met. In the HP and threshold tests isDefault forces a
 * yes, and it alone decides near death when the maximum is below 1. An operator of None is logged
 * and refused even then.
 */
#include "game/battle/units/BattleUtil.h"

#include "engine/base/Log.h"
#include "game/battle/units/BtlConst.h"

#include <algorithm>

namespace VQX::Battle::BattleUtil {
namespace {

constexpr int CertainPercent = 100;

bool NearDeathAgainst(float& outRate, int hpnow, float hpmax, bool isDefault)
{
    const float rate = static_cast<float>(hpnow) / hpmax;
    outRate = rate;
    return rate <= BtlConst::NearDeathRate || isDefault;
}

} // namespace

bool CheckExec(int execPercent, int& execRole, bool /*happen*/)
{
    // Stays 0 when no roll is made, for a certain chance as for an impossible one, so the roll
    // alone does not tell the outcome.
    execRole = 0;
    if (execPercent == CertainPercent)
        return true;
    if (execPercent <= 0)
        return false;
    execRole = GetRandomInt(0, CertainPercent);
    // Strictly less, so 30 percent passes on rolls 0 to 29.
    return execRole < execPercent;
}

bool CheckExec(int execPercent)
{
    int roll = 0;
    return CheckExec(execPercent, roll);
}

bool IsNearDeath(int hpnow, int hpmax, bool isDefault)
{
    float rate = 0;
    return CheckNearDeath(rate, hpnow, hpmax, isDefault);
}

bool CheckNearDeath(float& outRate, int hpnow, int hpmax, bool isDefault)
{
    outRate = 0;
    if (hpmax < 1)
        return isDefault;
    return NearDeathAgainst(outRate, hpnow, static_cast<float>(hpmax), isDefault);
}

bool CheckNearDeath_Boss(float& outRate, int hpnow, int hpmax, int barCount, bool isDefault)
{
    outRate = 0;
    if (hpmax < 1)
        return isDefault;
    // Measures against one bar, not the whole: 3000 HP in 3 bars gives 1000 a bar, so 1500 HP left
    // is a rate of 1.5.
    const float barHp = static_cast<float>(hpmax) / static_cast<float>(std::max(barCount, 1));
    return NearDeathAgainst(outRate, hpnow, barHp, isDefault);
}

bool IsPassiveCondition(int now, int max, EBtalSkillComparisonOperator comparisonOperators, int percent, bool isDefault)
{
    switch (comparisonOperators) {
    case EBtalSkillComparisonOperator::LessThan:
        return PassiveConditionLessThan(static_cast<float>(percent), now, max, isDefault);
    case EBtalSkillComparisonOperator::MoreThenEqual:
        return PassiveConditionMoreThenEqual(static_cast<float>(percent), now, max, isDefault);
    case EBtalSkillComparisonOperator::None:
        Log::Error("特性スキル：比較演算がNoneになっています。");
        return false;
    }
    return false;
}

bool PassiveConditionMoreThenEqual(float percent, int now, int max, bool isDefault)
{
    Log::Info("以上判定する箇所まで到達");
    const float threshold = percent / static_cast<float>(BtlConst::percentDivide) * static_cast<float>(max);
    // Equality passes here and fails in PassiveConditionLessThan, so without isDefault exactly one
    // of the two holds.
    return threshold <= static_cast<float>(now) || isDefault;
}

bool PassiveConditionLessThan(float percent, int now, int max, bool isDefault)
{
    Log::Info("以下判定する箇所まで到達");
    const float threshold = percent / static_cast<float>(BtlConst::percentDivide) * static_cast<float>(max);
    return threshold > static_cast<float>(now) || isDefault;
}

} // namespace VQX::Battle::BattleUtil
