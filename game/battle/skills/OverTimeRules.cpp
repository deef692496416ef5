/*
 * Applies turn-end regeneration or one kind of damage over time to a list of units, by handing
 * each non-null unit to BtlSkillNx and noting whether an event came back.
 */
#include "game/battle/skills/OverTimeRules.h"

#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlEventArgs.h"

namespace VQX::Battle {

using E = EBtlEffectType;

bool _applyTakeRegen(const std::vector<Ref<BattleUnit>>& units, const std::vector<EBtlEffectType>& effects)
{
    bool isAny = false;
    // There is no early exit: a result from one unit must not keep the later ones from their
    // regeneration.
    for (const auto& unit : units)
        if (unit && BtlSkillNx::ApplayRegen(unit.Get(), effects))
            isAny = true;
    return isAny;
}

bool _applyTakeDot(const std::vector<Ref<BattleUnit>>& units, EBtlEffectType inEffType)
{
    using OverTime = std::shared_ptr<BtlEventArgs_Units> (*)(BattleUnit*);
    // Chosen once for the whole list; null for other effects, which makes the loop below do
    // nothing.
    const OverTime apply = inEffType == E::Poison      ? &BtlSkillNx::ApplyDamagePoison
                           : inEffType == E::Bleed     ? &BtlSkillNx::ApplyDamageBleed
                           : inEffType == E::BadPoison ? &BtlSkillNx::ApplyDamageBadPoison
                                                       : nullptr;
    bool isAny = false;
    for (const auto& unit : units)
        if (unit && apply && apply(unit.Get()))
            isAny = true;
    return isAny;
}

} // namespace VQX::Battle
