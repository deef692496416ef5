/*
 * Tells a skill's type from the first nine characters of its id, by a search through a small
 * table.
 */
#include "game/core/define/SkillTypes.h"

#include <utility>

namespace VQX::Battle {

EBtlSkillType GetSkillTypeFromSkillMasterID(std::string_view skillMasterID)
{
    using enum EBtlSkillType;
    // No prefix begins another, so the order of the rows does not matter.
    static constexpr std::pair<std::string_view, EBtlSkillType> TypeOfPrefix[] = {
        {"SKL_ACT01", OhgiAl}, {"SKL_ACT02", Support}, {"SKL_ACT10", OhgiEn}, {"SKL_PAS50", Leader},
        {"SKL_PAS52", Jingi},  {"SKL_PAS53", Sword},   {"SKL_PAS60", Jingi},  {"SKL_PAS10", Jingi},
    };
    for (const auto& [prefix, type] : TypeOfPrefix) {
        if (skillMasterID.starts_with(prefix))
            return type;
    }
    // Empty and shorter ids end here too.
    return Invalid;
}

} // namespace VQX::Battle
