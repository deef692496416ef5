/*
 * Lists the skill parameters' fields for the engine's field visitor, and answers by a linear
 * search whether an effect type stands in a list.
 */
#include "game/battle/presentation/BattleSkillParam.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"

namespace VQX::Battle {

ENGINE_DATA_ASSET(BattleSkillParam, "BattleSkillParam");

bool BattleSkillParam::Has(const Types& types, EBtlEffectType type)
{
    return std::ranges::find(types, type) != types.end();
}

void BattleSkillParam::SEDResParam::ListFields(Fields& fields)
{
    // The inherited fields are listed first, then the two added here.
    SEDParam::ListFields(fields);
    FIELDS(fields, res_eff0, res_eff1);
}

void BattleSkillParam::ListFields(Fields& fields)
{
    FIELDS(fields, seds, buffList, debuffList, stAliList, plusList, notRemoveList);
}

} // namespace VQX::Battle
