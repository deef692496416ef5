/*
 * Hands the members of the raid event records to a Fields object, with one ListFields per record.
 * FIELDS is given the members in the order the header declares them, so a new member needs both a
 * declaration and an entry here. The outermost record is ResponseMultiRaidEvent; its
 * raid_event_list leads to ResponseMultiRaidEventList and from there to the event, the points, the
 * campaigns and the quests. The functions keep no state between calls.
 */
#include "game/data/wire/raid/RaidEventRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMultiRaidEventData::EventData::ListFields(Fields& fields)
{
    FIELDS(fields, event_master_id, event_name, event_button_image_url, event_button_image_url_master_id, start_date,
           end_date, reward_start_date, reward_end_date, event_point_master_id, event_accum_reward_master_id,
           event_banner_url, event_banner_url_master_id, event_url, event_url_master_id, event_type,
           event_boost_effect_id, is_event_ranking, event_ranking_reward_master_id, exists_item_exchange_group,
           item_exchange_group_master_id, event_reward_list_url_master_id, use_nest_jump);
}

void ResponseMultiRaidEventData::ConsumptionRateData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_consumption_rate_master_id, raid_stamina_scale, raid_attack_damage_scale,
           raid_ohgi_damage_scale, raid_break_base, campaign_raid_stamina_value, campaign_raid_stamina_scale);
}

// The names event_master_id, item_exchange_group_master_id, reward_start_date and reward_end_date
// are listed here and again by the EventData inside event_data. They are separate members, and
// nothing here copies or compares them.
void ResponseMultiRaidEventData::ListFields(Fields& fields)
{
    FIELDS(fields, raid_event_master_id, raid_event_name, raid_event_start_date, raid_event_end_date,
           raid_event_quest_linking_master_id, raid_ranking_reward_event_master_id, raid_ranking_reward_high_master_id,
           raid_event_point_master_id, raid_event_accum_reward_master_id, item_exchange_group_master_id,
           raid_event_minimum_battlescore_value, raid_top_played_adv_id, raid_event_bg_url_master_id,
           raid_event_enemy_url_master_id, raid_event_ranking_url_master_id, raid_event_rule_explain_url_master_id,
           event_master_id, consumption_rate_list, battle_score_coef_value, reward_start_date, reward_end_date,
           event_data);
}

void ResponseMultiRaidUserEventPointData::ListFields(Fields& fields)
{
    FIELDS(fields, user_event_point, event_point_master_id, user_id, event_point, recv_event_point, card_master_id,
           card_level, user_name, user_rank, title_master_id01, title_master_id02, combat_power);
}

// These 17 names also stand in UserRaidReliefData of RaidQuestRecords, which has total_boss_damage
// as well. The two types share no base, so a change to one does not reach the other.
void RequestRaidBattleReceive::ListFields(Fields& fields)
{
    FIELDS(fields, user_raid_relief_id, user_id, user_raid_quest_id, reliefed_user_id, raid_relief_status,
           total_battle_score, max_battle_score, max_boss_damage, total_break_point, max_break_point, combat_power,
           card_master_id, card_level, user_name, user_rank, title_master_id01, title_master_id02);
}

void ResponseMultiRaidCampaignBoostData::ListFields(Fields& fields)
{
    FIELDS(fields, campaign_boost_master_id, start_date, end_date, campaign_boost_target_type, various_master_id,
           campaign_boost_group_master_id);
}

void ResponseMultiRaidCampaignBoostGroupData::ListFields(Fields& fields)
{
    FIELDS(fields, campaign_boost_group_master_id, boost_effect_master_id, boost_effect_content01, boost_effect_amount,
           boost_value_kind);
    // The stem is given as a string because the array has a different name from it: the steps
    // share the stem boost_effect_amount with the single value listed above.
    ListNumbered(fields, "boost_effect_amount", boost_effect_amount_steps, 0);
    // Has its own FIELDS call so that it follows the numbered steps, as in the declaration.
    FIELDS(fields, boost_effect_amount_org);
}

void ResponseMultiRaidEventList::ListFields(Fields& fields)
{
    FIELDS(fields, raid_event_data, user_event_point_data, user_raid_quest_kind_ranking_data, campaign_boost_list,
           campaign_boost_group_list, normal, reliefed, complete, story);
}

void ResponseMultiRaidEvent::ListFields(Fields& fields)
{
    FIELDS(fields, raid_event_list, user_stamina_raid, user_friend_id_list, user_notice_count);
}

} // namespace VQX
