/*
 * Hands the members of the raid reward requests and replies to a Fields object, one ListFields per
 * record. Both requests list the shared RequestData fields before their own, while the replies
 * have no root record to list. A claim names its runs in raid_reward_receive_list, and the list
 * reply nests each run's help record, quest record and three reward lists.
 */
#include "game/data/wire/raid/RaidRewardRecords.h"

#include "engine/base/Fields.h"

namespace VQX {

void RequestMultiRaidEventReward::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id);
}

// A run is named by two keys together, so a caller fills in both for each element of the claim.
void ResponseRecieveRaidQuestReward::RecieveRaidQuestRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, relief_user_id, user_raid_quest_id);
}

void ResponseRecieveRaidQuestReward::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_reward_receive_list);
}

// The record serves in two places: singly as user_raid_relief_data, and as the elements of
// raid_user_quest_ranking inside UserQuestData. A key changed here changes both.
void ResponseMultiRaidQuestRewardMyList::UserReliefData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_relief_id, user_id, user_raid_quest_id, reliefed_user_id, raid_relief_status,
           total_battle_score, max_battle_score, total_boss_damage, max_boss_damage, total_break_point, max_break_point,
           combat_power, card_master_id, card_level, user_name, user_rank, title_master_id01, title_master_id02,
           ranking, count);
}

void ResponseMultiRaidQuestRewardMyList::UserQuestData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_quest_id, user_id, raid_event_master_id, raid_quest_master_id, raid_level, raid_status,
           raid_participant_num, raid_session_start_date, raid_session_end_date, max_raid_participant_num,
           raid_user_quest_ranking);
}

void ResponseMultiRaidQuestRewardMyList::RewardMyListData::ListFields(Fields& fields)
{
    FIELDS(fields, shard_id, user_raid_relief_data, user_raid_quest_data, raid_ranking_reward_list,
           raid_level_reward_quest_host_list, raid_level_reward_quest_guest_list);
}

void ResponseMultiRaidQuestRewardMyList::ListFields(Fields& fields)
{
    FIELDS(fields, raid_my_reward_list);
}

void ResponseMultiRaidEventAccumRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_event_accum_reward_master_id, raid_event_accum_reward_value);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void ResponseMultiRaidEventReward::ListFields(Fields& fields)
{
    FIELDS(fields, user_event_point_data, raid_event_accum_reward_list);
}

} // namespace VQX
