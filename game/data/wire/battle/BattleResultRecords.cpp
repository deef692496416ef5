/*
 * Ties the members of the battle result replies to their JSON keys. Reading starts at the outer
 * reply, which lists the root's fields and then its two reports; each nested record adds its own
 * keys in turn. A member left out of its list is never filled and keeps its default, so a new
 * field needs both a declaration and an entry here.
 */
#include "game/data/wire/battle/BattleResultRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX::Network::HttpDefine {

void ResponseQuestBattleResult::DropItem::ListFields(Fields& fields)
{
    FIELDS(fields, item_master_id, num, over_num, bonus_num);
}

void ResponseQuestBattleResult::UserData::ListFields(Fields& fields)
{
    FIELDS(fields, user_id, rank, exp);
}

void ResponseQuestBattleResult::FormationData::ListFields(Fields& fields)
{
    FIELDS(fields, user_formation_id, user_id, formation_master_id);
    // The eight effects are separate numbered keys in the JSON but one array in the record, so
    // they cannot go through `FIELDS`, which takes one key for each member. The call stands
    // between two `FIELDS` lists to keep the effects in their place among the keys.
    ListNumbered(fields, "formation_effect_master_id", formation_effect_master_id);
    FIELDS(fields, rarity, level, exp, next_level_exp, is_lock, created, remainin_exp);
}

void ResponseQuestBattleResult::MasterRankData::ListFields(Fields& fields)
{
    FIELDS(fields, rank, exp);
}

void ResponseQuestBattleResult::RewardData::ListFields(Fields& fields)
{
    // This list hides the base's, so the inherited part needs the explicit call below; without it
    // only the id would be read.
    FIELDS(fields, mission_reward_master_id);
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void ResponseQuestBattleResult::QuestStarData::ListFields(Fields& fields)
{
    FIELDS(fields, user_mission_id, user_id, mission_set_master_id, mission_set_no, quest_detail_master_id,
           mission_condition_parent_master_id, mission_condition_child_master_id, mission_condition_parameter01,
           mission_condition_parameter02, comp_num, now_num, mission_reward_master_id, is_reward_end, start_date,
           end_date, dash_board_flag, mission_name, mission_reward_data);
}

void ResponseQuestBattleResult::EventPointResultData::ListFields(Fields& fields)
{
    FIELDS(fields, event_data, old_user_event_point_data, new_user_event_point_data, next_event_accum_reward_data,
           raid_event_accum_reward_data, boost_percent);
}

void ResponseQuestBattleResult::ResponseSuddenQuestDetailData::ListFields(Fields& fields)
{
    FIELDS(fields, quest_detail_master_id, quest_detail_name, quest_sudden_detail_data);
}

void ResponseQuestBattleResult::Data::ListFields(Fields& fields)
{
    // Quest and tower reports share this list. A key that only one of them sends simply keeps its
    // default in the other.
    FIELDS(fields, drop_item_list, drop_exp, drop_game_money, drop_over_game_money, drop_exp_boost_percent,
           drop_game_money_boost_percent, old_user_rank, new_user_rank, old_user_formation, new_user_formation,
           rank_master_list, old_quest_star_list, new_quest_star_list, user_event_point_result_list,
           user_quest_temporary_id, user_stamina, sudden_quest_detail_data, quest_friendly_rate_result_list);
}

void ResponseQuestBattleResult::ListFields(Fields& fields)
{
    // The root's fields come in only through this call. Without it `return_status` would stay 0,
    // and a failed battle report would pass `IsSuccess`.
    ResponseRootData::ListFields(fields);
    FIELDS(fields, quest_report, tower_event_report);
}

} // namespace VQX::Network::HttpDefine

namespace VQX {

void ResponseMultiRaidBattleBossResultData::ListFields(Fields& fields)
{
    // No root list is called, as this record has no root base: it reads no `return_status` or
    // server time of its own.
    FIELDS(fields, drop_item_list, drop_exp, drop_game_money, drop_over_game_money, old_user_rank, new_user_rank,
           rank_master_list, old_user_formation, new_user_formation, user_event_point_result_list, user_stamina,
           old_user_raid_battle_score, new_user_raid_battle_score, raid_emergency_list, server_raid_status,
           quest_friendly_rate_result_list);
}

} // namespace VQX
