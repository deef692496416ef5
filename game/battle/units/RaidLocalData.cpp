/*
 * Runs the break gauge of a raid boss. `AddBreak` fills it and, once it is full, only raises
 * `isChangeBreak`; `PlayBreak` later turns that flag into the actual break. Both the flag and
 * `breaking` stop further filling.
 */
#include "game/battle/units/RaidLocalData.h"

#include "game/battle/handover/RaidParamData.h"
#include "game/battle/units/BattleUnit.h"

#include <cmath>

namespace VQX::Battle {
namespace {

constexpr float PercentHundredths = 100;

} // namespace

void RaidLocalData::SetUp(const RaidParamData& raid)
{
    startLimitTurn = raid.limitTurn;
    breakValue = raid.breakHP;
    breakMax = raid.breakMax * 100;
    break_damage = 0;
    break_value_per = 0;
    userBreak = false;
    breaking = false;
}

bool RaidLocalData::AddBreak(int breakgauge)
{
    // A gauge of no size is no gauge at all: nothing can break it.
    if (breaking || isChangeBreak || breakMax <= 0)
        return false;
    breakValue = breakValue + breakgauge;
    const float perPercent = static_cast<float>(breakMax) / PercentHundredths;
    // Rounded up, so the slightest break counts. With a `breakMax` of 800000, a `breakValue` of
    // 200000 gives 200000 / 8000 * 100 = 2500, which is 25%.
    break_value_per = static_cast<int>(std::ceil(static_cast<float>(breakValue) / perPercent * PercentHundredths));
    if (break_value_per >= WholeBreakGauge) {
        break_value_per = WholeBreakGauge;
        breakValue = breakMax;
        isChangeBreak = true;
    }
    // The calculation goes to the battle log of category CALC, which this build discards.
    return false;
}

void RaidLocalData::BreakShow()
{
    // A broken share of 2500 leaves 75.0.
    const float left = 100.0f - static_cast<float>(break_value_per) / PercentHundredths;
    breakPercent = static_cast<float>(std::round(static_cast<double>(left) * 100.0) / 100.0);
}

int RaidLocalData::UpdateBreakDamage(const RaidParamData& start)
{
    // `breakPerRaw` is the share left at the start: with 20% broken then and 25% now, the result
    // is 500.
    break_damage = break_value_per + start.breakPerRaw - WholeBreakGauge;
    return break_damage;
}

void RaidLocalData::PlayBreak(bool init)
{
    if (!isChangeBreak)
        return;
    // Cleared first, so a second call does nothing.
    isChangeBreak = false;
    if (!init)
        userBreak = true;
    breaking = true;
    // Without a boss the break still counts; only its display is skipped.
    if (!bossUnit)
        return;
    bossUnit->SetBreak(true);
    bossUnit->PlayNotifyAnim(BattleUnit::EUnitAnimType::Damage, false, nullptr);
}

} // namespace VQX::Battle
