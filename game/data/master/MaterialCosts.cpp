/*
 * Builds a property key from a support card's rarity and reads the money cost under it.
 */
#include "game/data/master/MaterialCosts.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"

#include <fmt/format.h>

namespace VQX::GameDefine {
namespace {

int CostByRarity(std::string_view keyStem, int rarity)
{
    // Rarity 5 with the stem nml_cst_ asks for nml_cst_05; a missing property counts as 0.
    return GameManager::GetMasterSack().GetIntProperty(fmt::format("{}{:02}", keyStem, rarity)).value_or(0);
}

} // namespace

int GetSupMaterialCost(int rarity, int level)
{
    return CostByRarity("nml_cst_", rarity) * level;
}

int GetSupBaseUpCost(int rarity)
{
    return CostByRarity("lit_cst_", rarity);
}

} // namespace VQX::GameDefine
