/*
 * Builds formations and the effects of their panels. A shallow row brings only effect ids, which
 * Expansion_FromSack later resolves to shared records; a deep row carries the effects itself and
 * needs no such step. Either way the effects end up in one list indexed by panel, which both
 * GetExpEffectMaster overloads read.
 */
#include "game/data/master/tables/Formation.h"

#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/FormationRows.h"

namespace VQX {

void MASTER_DATA_FORMATION_EFFECT::SetData(const ResponseMasterDataFormationEffect& row)
{
    FormationEffectMasterID = row.formation_effect_master_id;
    ApplicationParam = GameDefine::ConvUnitParameterTypeFromString(row.application_status);
    Value = row.value;
    LevelAddValue = row.level_add_value;
}

void MASTER_DATA_FORMATION::SetPlainValues(const FormationRow& row)
{
    FormationMasterID = row.formation_master_id;
    FormationName = row.formation_name;
    FormationNameRuby = row.formation_name_ruby;
    Rarity = row.rarity;
}

void MASTER_DATA_FORMATION::SetData_Shallow(const ResponseMasterDataFormation_Shallow& row)
{
    SetPlainValues(row);
    // Only the ids change here; the effect list keeps its former contents until Expansion_FromSack
    // runs.
    formation_effect_master_ids = row.formation_effect_master_id;
}

void MASTER_DATA_FORMATION::SetData_Deep(const ResponseMasterDataFormation_Deep& row)
{
    SetPlainValues(row);
    for (int panel = 0; panel < GameDefine::FORMATION_PANEL_NUM; ++panel) {
        if (const auto effect = MASTER_DATA_FORMATION_EFFECT::Create(row.formation_effect_master_id[panel])) {
            expMasterFormationEffectList[panel] = effect;
            // The id is taken from the created effect, so that the id and the effect of a panel
            // agree.
            formation_effect_master_ids.Set(panel, effect->FormationEffectMasterID());
        }
    }
}

void MASTER_DATA_FORMATION::Expansion_FromSack(const MasterSack& sack)
{
    for (int panel = 0; panel < GameDefine::FORMATION_PANEL_NUM; ++panel)
        expMasterFormationEffectList[panel] = sack.GetFormationEffect(formation_effect_master_ids(panel));
}

std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> MASTER_DATA_FORMATION::GetExpEffectMaster(int panel) const
{
    return ElementOrEmpty(expMasterFormationEffectList, panel);
}

std::shared_ptr<MASTER_DATA_FORMATION_EFFECT> MASTER_DATA_FORMATION::GetExpEffectMaster(int partyUnitIndex,
                                                                                        GameDefine::ELine line) const
{
    // Each line takes PARTY_USER_UNIT_MAX panels. With four to a line, position 2 of the back line
    // is panel 2 + 4 = 6. The index must stay below that size: position 4 of the front line would
    // read the first back panel.
    return GetExpEffectMaster(partyUnitIndex + static_cast<int>(line) * GameDefine::PARTY_USER_UNIT_MAX);
}

} // namespace VQX
