/*
 * Holds the lists that sort effect types into five classes and answers membership by a linear
 * search. After reading, each list the asset left empty is filled from the predicates of the
 * details, so a list that came with entries is kept as it is.
 */
#include "game/battle/skills/BattleSkillParam.h"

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
    SEDParam::ListFields(fields);
    FIELDS(fields, res_eff0, res_eff1);
}

void BattleSkillParam::AfterRead()
{
    const std::pair<Types*, bool (SEDParam::*)() const> classes[] = {
        {&buffList, &SEDParam::IsBuff}, {&debuffList, &SEDParam::IsDebuff},       {&stAliList, &SEDParam::IsStAli},
        {&plusList, &SEDParam::IsPlus}, {&notRemoveList, &SEDParam::IsNotRemove},
    };
    for (const auto& [list, test] : classes) {
        if (!list->empty())
            continue;
        // One detail can enter several lists. Two details of the same type add it twice, which
        // does not change what Has answers.
        for (const SEDResParam& sed : seds)
            if ((sed.*test)())
                list->push_back(sed.effType);
    }
}

void BattleSkillParam::ListFields(Fields& fields)
{
    FIELDS(fields, seds, buffList, debuffList, stAliList, plusList, notRemoveList);
}

} // namespace VQX::Battle
