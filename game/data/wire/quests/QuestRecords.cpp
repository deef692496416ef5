/*
 * Lists the fields of the quest tree that the player is offered. A reply holds classifications, a
 * classification holds groups, a group holds quests with its boost campaigns, and a quest holds
 * its missions, enemy summary, reward and sudden-quest data. Each level names just its own members
 * and leaves the records below to their own ListFields, so a new field belongs in the function of
 * the struct that declares it.
 */
#include "game/data/wire/quests/QuestRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseCampaingnData::ListFields(Fields& fields)
{
    FIELDS(fields, campaign_boost_group_master_id, boost_effect_master_id, boost_effect_content01, boost_effect_amount,
           boost_effect_amount_org);
}

void ResponseQuestMissionData::ListFields(Fields& fields)
{
    // This one record serves both the quest_star_list of a quest and the
    // mission_group_clear_condition of a group, so a change here reaches both.
    FIELDS(fields, user_mission_id, comp_num, now_num, mission_name, mission_condition_parent_master_id,
           mission_condition_child_master_id, mission_condition_parameter, mission_reward_data);
}

void ResponseQuestDetailData::UserQuestSuddenData::ListFields(Fields& fields)
{
    // The user_id here is 64 bits wide, unlike the int used for it in the resume records.
    FIELDS(fields, user_id, quest_kind_master_id, quest_classification_master_id, quest_group_master_id,
           quest_detail_master_id, close_datetime);
}

void ResponseQuestDetailData::QuestSuddenQuestDetailData::ListFields(Fields& fields)
{
    FIELDS(fields, quest_sudden_detail_master_id, quest_sudden_detail_type, quest_sudden_detail_loop_type);
}

void ResponseQuestDetailData::EnemyAttributeData::ListFields(Fields& fields)
{
    FIELDS(fields, character_attribute, count);
}

void ResponseQuestDetailData::EnemyAggregateData::ListFields(Fields& fields)
{
    FIELDS(fields, combat_power, character_attribute_list);
}

void ResponseQuestDetailData::ListFields(Fields& fields)
{
    // The listing is split in three so that it follows the order of the declarations, with the
    // numbered array between quest_open_condition_text and quest_group_name.
    FIELDS(fields, quest_detail_master_id, quest_group_master_id, without_battle, quest_detail_name,
           consumption_stamina, get_player_exp, before_battle_script_id, after_battle_script_id,
           quest_mission_set_master_id, quest_classification_progress_condition_value,
           progress_set_quest_classification_master_id, quest_classification_progress_set_value, battle_stage_master_id,
           quest_reward_master_id, quest_detail_is_show_open, is_only_show, quest_show_condition_master_id,
           quest_open_condition_master_id, quest_useitem_id, quest_useitem_num, quest_end_after_type,
           quest_end_after_value, status, without_battle_result, without_friend_select, without_retry, without_continue,
           quest_end_date, enemy_item_drop_list, enemy_aggregate_data, quest_reward, quest_star_list, wave_num,
           special_mention, quest_open_condition_text);
    // An array of six texts takes ListNumbered with a key stem instead of a place in FIELDS.
    ListNumbered(fields, "special_attack_type", special_attack_type);
    FIELDS(fields, quest_group_name, user_quest_sudden_data, quest_sudden_detail_data);
}

void ResponseQuestGroupData::ListFields(Fields& fields)
{
    FIELDS(fields, quest_group_master_id, quest_classification_master_id, quest_group_name,
           quest_classification_progress_condition_value, is_clear, campaign_boost_group_list, start_date, end_date,
           mission_group_clear_condition, quest_detail_list);
}

void ResponseQuestClassificationData::ListFields(Fields& fields)
{
    // The three achievement steps are separate members with the suffixes 01 to 03, each value
    // paired with a remuneration id, so they are listed by name and not through ListNumbered.
    FIELDS(fields, quest_classification_master_id, quest_kind_master_id, quest_classification_name, button_image,
           overview_url, quest_achievement_condition_value_01, quest_remuneration_master_id_01,
           quest_achievement_condition_value_02, quest_remuneration_master_id_02, quest_achievement_condition_value_03,
           quest_remuneration_master_id_03, quest_condition_classification_master_id,
           quest_classification_progress_condition_value, quest_classification_is_show_open,
           quest_classification_condition_item_master_id, quest_classification_condition_item_num,
           quest_classification_condition_item_minute, user_key_end_date, character_master_id, quest_group_list);
}

void ResponseQuestClassificationListData::ListFields(Fields& fields)
{
    // The fields common to replies come from the base and are listed first; leaving out the call
    // would drop them.
    ResponseRootData::ListFields(fields);
    FIELDS(fields, quest_classification_list);
}

} // namespace VQX
