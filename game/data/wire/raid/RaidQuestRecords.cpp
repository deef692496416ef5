/*
 * Lists the members of the raid quest requests, replies and rewards for a Fields object. Derived
 * records call the ListFields of their base explicitly, since their own function replaces it and
 * the base members would otherwise be left out. Requests, quests and enemy summaries list the base
 * first, but the four reward records list it last. ResponseMultiRaidQuestData is the centre: it
 * extends RaidQuestDefinition and nests the run, its enemies, the relief data, the rankings and
 * the rewards.
 */
#include "game/data/wire/raid/RaidQuestRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

// Overrides a virtual function, so a request handled through its RequestData base still lists its
// own members. The base call adds what all requests have in common.
void RequestMultiRaidQuestDetail::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id, raid_quest_master_id, relief_user_id, relief_user_raid_quest_id);
}

void RequestMultiRaidQuestItemUse::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, raid_event_master_id, raid_quest_master_id);
}

void RequestRaidRelief::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    // Target is an enum whose order gives All the value 0 and Friend the value 1, so reordering
    // its names would change the number behind each.
    FIELDS(fields, user_raid_quest_id, raid_request_target_type);
}

void ResponseRaidQuestRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_first_reward_master_id);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void ResponseMultiRaidRankingRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_ranking_reward_quest_master_id, start_ranking, end_ranking);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

// Same shape as the host reward below, but with a different id member, so the two lists cannot
// share one type as they stand.
void ResponseMultiRaidGuestRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_level_reward_quest_guest_master_id, start_level, end_level);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void ResponseMultiRaidHostRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_level_reward_quest_host_master_id, start_level, end_level);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

// Serves both ResponseMultiRaidQuestData and RequestRaidEmergencyReceive, which call it before
// listing their own members. A member added here shows up in both.
void RaidQuestDefinition::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_master_id, raid_quest_kind_type, raid_quest_name, raid_quest_open_condition_master_id,
           script_id, raid_quest_is_show_open, raid_quest_openkey_item_master_id, raid_quest_openkey_item_value,
           raid_quest_danger_rate, raid_quest_emergency_rate, raid_quest_consume_standard_stamina_value, get_player_exp,
           raid_event_point_base_value, raid_spquest_pickup_value, battle_stage_master_id,
           raid_quest_first_reward_master_id, raid_boss_hp_color, raid_boss_base_breakdmg, raid_battle_limitturn,
           raid_quest_limittime, raid_boss_breaktime, raid_battle_wave01_bgm_id, raid_battle_background_master_id,
           raid_quest_level_master_id, raid_quest_level_reward_master_id, raid_level_reward_quest_guest_master_id,
           raid_level_reward_quest_host_master_id);
    // Splits the FIELDS list in two so that the six attack types keep their declared place before
    // the last two texts.
    ListNumbered(fields, "raid_special_attack_type", raid_special_attack_type);
    FIELDS(fields, raid_quest_special_mention, raid_quest_open_condition_explain_text);
}

void ResponseMultiRaidQuestData::RaidRequestTargetNextTimeData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_request_target_type, raid_request_next_time);
}

// The run repeats raid_quest_master_id and raid_level, which the surrounding quest record also
// has. They are separate members, and no code here keeps them equal.
void ResponseMultiRaidQuestData::UserRaidQuestData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_quest_id, user_id, raid_event_master_id, raid_quest_master_id, raid_level, raid_status,
           raid_participant_num, max_raid_participant_num, raid_session_start_date, raid_session_end_date, user_name,
           raid_request_target_next_time_list);
}

void ResponseMultiRaidQuestData::RaidEnemyListData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_quest_enemy_id, user_id, user_raid_quest_id, uuid, is_boss, life, break_point, break_count,
           is_break, break_start_date, break_end_date);
}

// Lists the status like any other value, so the starting -1 of a player who has not joined is
// handed on as it is.
void ResponseMultiRaidQuestData::UserRaidReliefData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_relief_id, user_id, user_raid_quest_id, reliefed_user_id, raid_relief_status,
           total_battle_score, max_battle_score, total_boss_damage, max_boss_damage, total_break_point, max_break_point,
           combat_power, card_master_id, card_level, user_name, user_rank, title_master_id01, title_master_id02);
}

// The base call covers the general enemy summary shared with ordinary quests; only the two boss
// life values are added for raids.
void ResponseMultiRaidQuestData::RaidEnemyAggregateData::ListFields(Fields& fields)
{
    EnemyAggregateData::ListFields(fields);
    FIELDS(fields, max_boss_life, now_boss_life);
}

// The entries of both lists have no members to list. Rank numbers are found in RaidUserRankingData
// instead.
void ResponseMultiRaidQuestData::RankingList::ListFields(Fields& fields)
{
    FIELDS(fields, top_list, my_list);
}

void ResponseMultiRaidQuestData::ListFields(Fields& fields)
{
    RaidQuestDefinition::ListFields(fields);
    FIELDS(fields, raid_clear_status, raid_level, is_use_item, is_show_only, condition_raid_quest_end_date,
           raid_quest_first_reward_data, user_raid_quest_data, user_raid_enemy_list, user_raid_relief_data, wave_num,
           enemy_aggregate_data, ranking_list, raid_ranking_reward_quest_list, raid_level_reward_quest_guest_list,
           raid_level_reward_quest_host_list);
}

// The first 18 names are those of UserRaidReliefData, followed by ranking and count. The types are
// independent, so a new score has to be added to both.
void ResponseMultiRaidQuestDetail::RaidUserRankingData::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_relief_id, user_id, user_raid_quest_id, reliefed_user_id, raid_relief_status,
           total_battle_score, max_battle_score, total_boss_damage, max_boss_damage, total_break_point, max_break_point,
           combat_power, card_master_id, card_level, user_name, user_rank, title_master_id01, title_master_id02,
           ranking, count);
}

// Here raid_quest_data is a list of full quest records, while in
// ResponseRecieveRaidQuestDetailData the same name stands for one nested
// ResponseRaidQuestReceived.
void ResponseMultiRaidQuestDetail::ListFields(Fields& fields)
{
    FIELDS(fields, raid_user_quest_ranking, raid_quest_data);
}

// Holds a single target record, whereas UserRaidQuestData holds a list of them.
void ResponseMultiRaidReliefData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_request_target_next_time_data);
}

// Nearly the list of RaidQuestDefinition, but without_battle, before_battle_script_id and
// after_battle_script_id stand where that one has script_id. It does not derive from the
// definition, so changes there must be repeated here by hand.
void ResponseRaidQuestReceived::ListFields(Fields& fields)
{
    FIELDS(fields, raid_quest_master_id, raid_quest_kind_type, raid_quest_name, raid_quest_open_condition_master_id,
           without_battle, before_battle_script_id, after_battle_script_id, raid_quest_is_show_open,
           raid_quest_openkey_item_master_id, raid_quest_openkey_item_value, raid_quest_danger_rate,
           raid_quest_emergency_rate, raid_quest_consume_standard_stamina_value, get_player_exp,
           raid_event_point_base_value, raid_spquest_pickup_value, battle_stage_master_id,
           raid_quest_first_reward_master_id, raid_boss_hp_color, raid_boss_base_breakdmg, raid_battle_limitturn,
           raid_quest_limittime, raid_boss_breaktime, raid_battle_wave01_bgm_id, raid_battle_background_master_id,
           raid_quest_level_master_id, raid_quest_level_reward_master_id, raid_level_reward_quest_guest_master_id,
           raid_level_reward_quest_host_master_id);
    ListNumbered(fields, "raid_special_attack_type", raid_special_attack_type);
    FIELDS(fields, raid_quest_special_mention, raid_quest_open_condition_explain_text);
}

// The root call comes first and adds the part of the reply that belongs to ResponseRootData.
void ResponseRecieveRaidQuestDetailData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_raid_quest_id, user_raid_temporary_id, raid_quest_data);
}

void RequestRaidEmergencyReceive::ListFields(Fields& fields)
{
    RaidQuestDefinition::ListFields(fields);
    FIELDS(fields, raid_level);
}

} // namespace VQX
