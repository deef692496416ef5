/*
 * Lists the wire fields of the story requests and replies. Each ListFields hands its struct's
 * members to the given `Fields` object, so a member added to a struct takes no part in the
 * exchange until it is listed here too. The requests list their base's fields first, and
 * `ResponseUserHomeAdventure` gathers the stories, sets, groups and rewards as four lists.
 */
#include "game/data/wire/menus/StoryRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void RequestHomeAdventure::ListFields(Fields& fields)
{
    // This method overrides the base version, so the fields that `RequestData` lists are included
    // only through this call.
    RequestData::ListFields(fields);
    FIELDS(fields, user_home_adventure_ids);
}

void RequestForcedAdventure::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, adventure_scrpit_master_ids);
}

void ResponseAdventureScriptData::ListFields(Fields& fields)
{
    FIELDS(fields, adventure_script_master_id, adventure_script_chapter_name, adventure_script_story_name,
           adventure_script_id01, adventure_script_id02, adventure_script_kind, adventure_script_classification,
           adventure_button_image_id);
    // The array is spread over numbered keys that share this prefix instead of forming one list
    // value.
    ListNumbered(fields, "adenture_appearance_", adenture_appearance, 0, 4);
}

void ResponseUserHomeAdventureData::ListFields(Fields& fields)
{
    FIELDS(fields, user_home_adventure_id, user_id, home_adventure_set_master_id, home_adventure_set_no,
           home_adventure_condition_parent_master_id, home_adventure_condition_child_master_id,
           home_adventure_condition_parameter01, home_adventure_condition_parameter02, comp_num, now_num,
           home_adventure_reward_master_id, is_reward_end, start_date, end_date, dash_board_flag);
}

void ResponseUserHomeAdventureSetData::ListFields(Fields& fields)
{
    FIELDS(fields, home_adventure_set_master_id, tab_name, update_type, is_loop, start_date, end_date);
}

void ResponseUserHomeAdventureGroupData::ListFields(Fields& fields)
{
    FIELDS(fields, home_adventure_set_master_id, home_adventure_set_no, home_adventure_name,
           home_adventure_condition_parent_master_id, home_adventure_condition_child_master_id,
           home_adventure_condition_parameter01, home_adventure_condition_parameter02, comp_num,
           home_adventure_reward_master_id, home_adventure_script_id);
}

void ResponseUserHomeAdventureRewardData::ListFields(Fields& fields)
{
    FIELDS(fields, home_adventure_reward_master_id);
    // The qualifier is needed: a plain `ListFields(fields)` here would call this same method again
    // without end.
    ResponseRewardDataBase::ListFields(fields); // the attachment comes last in this reply
}

void ResponseUserHomeAdventure::ListFields(Fields& fields)
{
    FIELDS(fields, user_home_adventure_list, home_adventure_set_list, home_adventure_group_list,
           home_adventure_reward_list);
}

void ResponseUserHomeAdventureReq::ListFields(Fields& fields)
{
    // This is one nested object, not a vector: the stories sit a level deeper, in its own member
    // of the same name.
    FIELDS(fields, user_home_adventure_list);
}

} // namespace VQX
