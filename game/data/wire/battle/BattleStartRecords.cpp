/*
 * Ties the requests that start a battle, and the replies to them, to their JSON keys. Each reply
 * has two views, one for the stage and one for the party, and both look under the same key, such
 * as `quest_report`. The party views build on the root reply; the stage views stand alone and list
 * just the few root fields they need.
 */
#include "game/data/wire/battle/BattleStartRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void RequestQuestReceived::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, quest_group_master_id, select_friend_user_id, combat_power, is_retry, user_party_data);
}

void RequestTowerBattleReceive::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, towerFloorDetailMasterId, combat_power);
}

void RequestRaidQuestRecieved::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id, raid_quest_master_id, raid_consumption_rate_master_id, combat_power,
           relief_user_id, relief_user_raid_quest_id, user_party_data);
}

void ResponseQuestDetail::ListFields(Fields& fields)
{
    // With no root base, reading a stage does not raise the root's event. A reply read once for
    // its stage and once for its party thus raises it once, from the party.
    FIELDS(fields, quest_report, return_status, time);
}

void ResponseTowerFloorDetail::ListFields(Fields& fields)
{
    FIELDS(fields, tower_event_report, return_status, time);
}

void ResponseRaidQuestDetail::ListFields(Fields& fields)
{
    FIELDS(fields, raid_battle_data, return_status, time);
}

void ResponseDebugGetBattle::ListFields(Fields& fields)
{
    FIELDS(fields, battle_data, return_status, time);
}

void ResponseQuestDetailBattle::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, quest_report);
}

void ResponseTowerFloorDetailBattle::Data::ListFields(Fields& fields)
{
    FIELDS(fields, user_battle_data, friend_leader_data, skill_list, skill_effect_list);
}

void ResponseTowerFloorDetailBattle::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, tower_event_report);
}

void ResponseRaidQuestDetailBattle::Data::ListFields(Fields& fields)
{
    // The call must name the base: a bare `ListFields` would mean this method and recurse without
    // end.
    HttpDefine::ResponseBattleOrganization::Data::ListFields(fields);
    FIELDS(fields, raid_event_consumption_rate_data, raid_break_point, raid_break_count, change_battle_limitturn,
           raid_boss_add_breakdmg);
}

void ResponseRaidQuestDetailBattle::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, raid_battle_data);
}

} // namespace VQX::Network::HttpDefine
