/*
 * Fills skill events from a hit's data and turns a gauge step into the effect type that stands for
 * it.
 */
#include "game/battle/units/BtlEventArgs.h"

#include "game/battle/skills/BtlSkillNx.h"

namespace VQX::Battle {

std::string BtlEventArgs_Skill::_SkillMasterId() const
{
    return skill ? skill->SkillMasterID() : std::string();
}

void BtlEventArgs_Skill::SetDamageInfo(const BtlDamageInfo& dmg)
{
    skill = dmg.skill;
    tagBits = dmg.tagBits;
    attrib = dmg.attrib;
    effType = dmg.effType;
    // Writes 0 for an uncut hit, so no earlier cut lingers when the record is filled again.
    damageCut = dmg.IsDmgCut() ? dmg.damageCut : 0;
    chainList = dmg.chainList;
    chainSource = dmg.chainSource;
}

EBtlEffectType BtlEventArgs_AddOhgGauge::TriggerEffectType() const
{
    switch (values[0]) {
    case -2:
        return EBtlEffectType::DecOhgGauge2;
    case -1:
        return EBtlEffectType::DecOhgGauge1;
    case 1:
        return EBtlEffectType::AddOhgGauge1;
    case 2:
        return EBtlEffectType::AddOhgGauge2;
    // A step of 0 or beyond 2 either way has no effect type.
    default:
        return EBtlEffectType::Invalid;
    }
}

} // namespace VQX::Battle
