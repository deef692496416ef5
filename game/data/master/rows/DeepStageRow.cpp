/*
 * Lists the keys of a stage sent whole, adding them to those of the shared stage row.
 */
#include "game/data/master/rows/DeepStageRow.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataBattleStage_Deep::ListFields(Fields& fields)
{
    BattleStageRow::ListFields(fields);
    // The number sits inside the key, so each one is built here: index 0 is wave 1, index 4 is
    // wave 5.
    for (std::size_t wave = 0; wave < wave_battle_party_master_id.size(); ++wave)
        fields(NumberedKey("wave", wave + 1) + "_battle_party_master_id", wave_battle_party_master_id[wave]);
    FIELDS(fields, skill_list, skill_effect_list, ai_list, quest_detail_data, user_quest_temporary_id);
}

} // namespace VQX
