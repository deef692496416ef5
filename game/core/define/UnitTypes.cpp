/*
 * Reduces the battle's skill types to the common ones, where the special moves of allies and
 * enemies become the same Ohgi.
 */
#include "game/core/define/UnitTypes.h"

#include "game/core/define/SkillTypes.h"

namespace VQX::GameDefine {

ESkillType ConvCommonSkillTypeFromBtlSkillType(Battle::EBtlSkillType type)
{
    using Battle::EBtlSkillType;
    switch (type) {
    case EBtlSkillType::OhgiAl:
    case EBtlSkillType::OhgiEn:
        return ESkillType::Ohgi;
    case EBtlSkillType::Support:
        return ESkillType::Support;
    case EBtlSkillType::Jingi:
        return ESkillType::Jingi;
    case EBtlSkillType::Leader:
        return ESkillType::Leader;
    case EBtlSkillType::Sword:
        return ESkillType::Sword;
    // Takes Invalid and the Sys types, and also a type added later until it gets a case.
    default:
        return ESkillType::None;
    }
}

} // namespace VQX::GameDefine
