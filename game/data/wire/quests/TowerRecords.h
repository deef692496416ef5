#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/quests/QuestRecords.h"

// Tower events with their areas and floors.
namespace VQX {

// One floor of a tower area with the player's state.
struct ResponseUserTowerFloorData {
    std::string tower_floor_detail_master_id;
    std::string tower_layer_master_id;
    int tower_floor_detail_color = 0;
    std::string tower_floor_detail_name;
    int tower_floor_storey = 0;
    int use_training_point = 0;
    int use_times = 0;
    int get_player_exp = 0;
    int game_money = 0;
    bool is_only_show = false;
    std::string before_battle_script_id;
    std::string after_battle_script_id;
    std::string quest_mission_set_master_id;
    std::string battle_stage_master_id;
    std::string quest_reward_master_id;
    Nested<ResponseMissionRewardData> quest_reward_data;
    std::string tower_floor_class_name;
    int tower_floor_class_type = 0;
    std::string tower_floor_type_name;
    std::array<std::string, 6> special_attack_type;
    std::string special_mention;
    std::string tower_event_master_id;
    std::vector<std::string> enemy_item_drop_list;
    int wave_num = 0;
    Nested<ResponseQuestDetailData::EnemyAggregateData> enemy_aggregate_data;
    std::vector<ResponseQuestMissionData> quest_star_list;
    int status = 0;

    void ListFields(Fields& fields);
};

// One area of a tower event.
struct ResponseUserTowerAreaData {
    std::string tower_layer_master_id;
    std::string tower_event_master_id;
    std::string tower_layer_name;
    std::string tower_layer_subtitle;
    std::string tower_layer_mission_reward_master_id;
    std::string condition_message;
    Nested<ResponseMissionRewardData> tower_layer_mission_reward_data;
    std::string tower_layer_start_date;
    std::vector<ResponseUserTowerFloorData> tower_floor_detail_list;

    void ListFields(Fields& fields);
};

// The player's training points in a tower event.
struct ResponseUserTowerTrainingPoint {
    int user_tower_training_point = 0;
    int user_id = 0;
    std::string tower_event_master_id;
    int training_point = 0;
    std::string recover_date;

    void ListFields(Fields& fields);
};

// How often a unit card has been used in a tower event.
struct ResponseUserTowerUseCardList {
    int user_tower_use_card_id = 0;
    int user_id = 0;
    std::string tower_event_master_id;
    std::string card_master_id;
    int use_num = 0;

    void ListFields(Fields& fields);
};

// One tower event with the player's progress, areas, training points and used cards.
struct ResponseUserTowerEventData {
    std::string tower_event_master_id;
    std::string tower_event_clear_point_master_id;
    std::string tower_event_clear_rank_master_id;
    std::string tower_event_score_master_id;
    std::string item_exchange_group_master_id;
    std::string item_exchange_start_date;
    std::string item_exchange_end_date;
    std::string low_order_item_master_id;
    int tower_event_max_use_times = 0;
    int tower_event_max_training_point = 0;
    std::string tower_event_refresh_time;
    std::string tower_event_start_date;
    std::string tower_event_end_date;
    std::string url_master_id;
    std::string image_url_master_id;
    std::vector<ResponseUserTowerAreaData> tower_layer_list;
    Nested<ResponseUserTowerTrainingPoint> user_training_point;
    std::vector<ResponseUserTowerUseCardList> user_tower_use_card_list;

    void ListFields(Fields& fields);
};

// The tower events open now.
struct ResponseUserTowerData {
    std::vector<ResponseUserTowerEventData> active_tower_event_list;

    void ListFields(Fields& fields);
};

// The temporary id of a tower run.
struct ResponseTowerEventReceived {
    int user_tower_temporary_id = 0;

    void ListFields(Fields& fields);
};

// Reply of the tower report: the temporary id of the tower run.
struct ResponseRecieveTowerFloorDetailData : HttpDefine::ResponseRootData {
    Nested<ResponseTowerEventReceived> tower_event_received;

    void ListFields(Fields& fields);
};

} // namespace VQX
