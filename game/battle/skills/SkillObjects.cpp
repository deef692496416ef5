/*
 * Small helpers for skill code: they narrow battle objects to units and pass damage or healing on
 * to a unit with a private copy of the record.
 */
#include "game/battle/skills/SkillObjects.h"

#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlEventArgs.h"

namespace VQX::Battle {

// Gives null for a null object or one that is not a unit, so callers can test both at once.
BattleUnit* AsUnit(BattleObject* object)
{
    return dynamic_cast<BattleUnit*>(object);
}

const BattleUnit* AsUnit(const BattleObject* object)
{
    return dynamic_cast<const BattleUnit*>(object);
}

std::shared_ptr<BtlEventArgs_Skill> TakeDamage(BattleUnit& unit, int damage, BattleObject* source,
                                               const BtlDamageInfo& record)
{
    // The copy keeps the caller's record unchanged.
    BtlDamageInfo marked = record;
    return unit.ApplyTakeDamage(damage, source, marked);
}

std::shared_ptr<BtlEventArgs_Skill> TakeHeal(BattleUnit& unit, int heal, BattleObject* healer,
                                             const BtlDamageInfo& record)
{
    BtlDamageInfo marked = record;
    return unit.ApplyTakeHeal(heal, healer, &marked, false);
}

} // namespace VQX::Battle
