#include "game/core/define/UnitTypes.h"

#include "game/battle/skills/SkillTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"

#include <fmt/format.h>

namespace VQX::GameDefine {
namespace {

int CostByRarity(std::string_view keyStem, int rarity)
{
    return GameManager::GetMasterSack().GetIntProperty(fmt::format("{}{:02}", keyStem, rarity)).value_or(0);
}

} // namespace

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
    default:
        return ESkillType::None;
    }
}

int GetSupMaterialCost(int rarity, int level)
{
    return CostByRarity("nml_cst_", rarity) * level;
}

int GetSupBaseUpCost(int rarity)
{
    return CostByRarity("lit_cst_", rarity);
}

} // namespace VQX::GameDefine
