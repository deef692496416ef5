/*
 * Lists the keys of quest kinds, single quests and story episodes; arrays are spread over numbered
 * keys, while plain members go by their own names.
 */
#include "game/data/master/rows/QuestRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataQuestKind_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, quest_kind_master_id, quest_kind_name, story_number, quest_kind_summary_text,
           quest_kind_condition_text, quest_kind_type);
}

void ResponseMasterDataQuestDetail_Shallow::ListFields(Fields& fields)
{
    FIELDS(fields, quest_detail_master_id, quest_group_master_id, without_battle, quest_detail_name,
           consumption_stamina, get_player_exp, game_money, before_battle_script_id, after_battle_script_id,
           quest_mission_set_master_id, progress_set_quest_classification_master_id,
           quest_classification_progress_set_value, battle_stage_master_id, quest_reward_master_id,
           quest_detail_is_show_open, quest_show_condition_master_id, quest_open_condition_master_id,
           quest_end_after_type, quest_end_after_value, quest_party_user_id, event_point_base_value, quest_useitem_id,
           quest_useitem_num);
    // The six elements take the keys special_attack_type01 to special_attack_type06, which is why
    // the array cannot simply join the FIELDS list around it.
    ListNumbered(fields, "special_attack_type", special_attack_type);
    FIELDS(fields, special_mention, without_battle_result, without_friend_select, without_retry, without_continue);
}

void ResponseMasterDataAdventureScript::ListFields(Fields& fields)
{
    FIELDS(fields, adventure_script_master_id, adventure_script_chapter_name, adventure_script_story_name,
           adventure_script_id01, adventure_script_id02, adventure_script_kind, adventure_script_classification,
           adventure_button_image_id, priority1, priority2);
    // The prefix lacks a "v" just as the member does, and that spelling is part of the key.
    // Numbering starts at 0 instead of the default 1, so the index equals the number in the key: 0
    // for the first flag, 23 for the last.
    ListNumbered(fields, "adenture_appearance_", adenture_appearance, 0, 4);
}

} // namespace VQX
