/*
 * Finds the attribute a hit starts with: without a skill it is Invalid even for a unit, then the
 * skill's own attribute counts, and the source's is read only if it is a unit.
 */
#include "game/battle/skills/BtlDamageInfo.h"

#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleObject.h"

namespace VQX::Battle {
GameDefine::EAttributeType BtlDamageInfo::GetSkillAttribute(const BattleObject* source, const BtlSkillNx* skill)
{
    using GameDefine::EAttributeType;
    if (!skill)
        return EAttributeType::Invalid;
    if (skill->Attribute() != EAttributeType::Invalid)
        return skill->Attribute();
    if (AsUnit(source))
        return source->AttributeType();
    return EAttributeType::Invalid;
}

} // namespace VQX::Battle
