/*
 * Lists the fields of the three kinds of run that can be resumed: a quest, a tower floor and a
 * nest invasion. Each carries continue_data as a single text beside the nested records.
 */
#include "game/data/wire/quests/ResumeRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseRestartQuestData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, quest_detail_master_id, status, clear_status, quest_detail_data, continue_data,
           user_quest_temporary_id);
}

void ResponseRestartTowerQuestData::Data::ListFields(Fields& fields)
{
    FIELDS(fields, user_battle_data, skill_list, skill_effect_list);
}

void ResponseRestartTowerQuestData::ListFields(Fields& fields)
{
    // The party comes with its skills in party_data, apart from the stage in battle_data.
    FIELDS(fields, user_id, user_tower_temporary_id, tower_floor_detail_master_id, status, select_friend_user_id,
           end_battle_result, combat_power, continue_num, continue_data, is_now_top, battle_data, party_data,
           tower_floor_detail_data);
}

void ResponseNestInvasionReversionData::ListFields(Fields& fields)
{
    FIELDS(fields, nest_invasion_data, map, battle_party_data, continue_data);
}

} // namespace VQX
