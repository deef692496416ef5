/*
 * Lists the fields of the tower events and the player's standing in them. The data runs from the
 * list of active events to an event, its layers and their floors, with training points and card
 * uses kept beside the layers. A separate reply carries what was received for a tower event. The
 * floor record is also part of a resumed tower run, so a change to its fields affects both paths.
 */
#include "game/data/wire/quests/TowerRecords.h"

#include "engine/base/Fields.h"
#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseUserTowerFloorData::ListFields(Fields& fields)
{
    FIELDS(fields, tower_floor_detail_master_id, tower_layer_master_id, tower_floor_detail_color,
           tower_floor_detail_name, tower_floor_storey, use_training_point, use_times, get_player_exp, game_money,
           is_only_show, before_battle_script_id, after_battle_script_id, quest_mission_set_master_id,
           battle_stage_master_id, quest_reward_master_id, quest_reward_data, tower_floor_class_name,
           tower_floor_class_type, tower_floor_type_name);
    // The numbered special-attack fields go through ListNumbered, between two FIELDS calls that
    // cover the rest of the floor.
    ListNumbered(fields, "special_attack_type", special_attack_type);
    FIELDS(fields, special_mention, tower_event_master_id, enemy_item_drop_list, wave_num, enemy_aggregate_data,
           quest_star_list, status);
}

void ResponseUserTowerAreaData::ListFields(Fields& fields)
{
    // A layer and its floors both carry tower_layer_master_id, so a floor taken out of its list
    // can still be matched to its layer.
    FIELDS(fields, tower_layer_master_id, tower_event_master_id, tower_layer_name, tower_layer_subtitle,
           tower_layer_mission_reward_master_id, condition_message, tower_layer_mission_reward_data,
           tower_layer_start_date, tower_floor_detail_list);
}

void ResponseUserTowerTrainingPoint::ListFields(Fields& fields)
{
    FIELDS(fields, user_tower_training_point, user_id, tower_event_master_id, training_point, recover_date);
}

void ResponseUserTowerUseCardList::ListFields(Fields& fields)
{
    FIELDS(fields, user_tower_use_card_id, user_id, tower_event_master_id, card_master_id, use_num);
}

void ResponseUserTowerEventData::ListFields(Fields& fields)
{
    // The limits tower_event_max_use_times and tower_event_max_training_point belong to the event,
    // while the player's own figures come in user_tower_use_card_list and user_training_point.
    FIELDS(fields, tower_event_master_id, tower_event_clear_point_master_id, tower_event_clear_rank_master_id,
           tower_event_score_master_id, item_exchange_group_master_id, item_exchange_start_date, item_exchange_end_date,
           low_order_item_master_id, tower_event_max_use_times, tower_event_max_training_point,
           tower_event_refresh_time, tower_event_start_date, tower_event_end_date, url_master_id, image_url_master_id,
           tower_layer_list, user_training_point, user_tower_use_card_list);
}

void ResponseUserTowerData::ListFields(Fields& fields)
{
    FIELDS(fields, active_tower_event_list);
}

void ResponseTowerEventReceived::ListFields(Fields& fields)
{
    FIELDS(fields, user_tower_temporary_id);
}

void ResponseRecieveTowerFloorDetailData::ListFields(Fields& fields)
{
    // The base's reply fields are listed before the record's own.
    ResponseRootData::ListFields(fields);
    FIELDS(fields, tower_event_received);
}

} // namespace VQX
