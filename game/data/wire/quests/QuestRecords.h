#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"

// Quests as they are offered to the player.
namespace VQX {

// One boost campaign effect on a quest group.
struct ResponseCampaingnData {
    std::string campaign_boost_group_master_id;
    std::string boost_effect_master_id;
    std::string boost_effect_content01;
    int boost_effect_amount = 0;
    int boost_effect_amount_org = 0;

    void ListFields(Fields& fields);
};

// One mission of a quest and whether it is cleared.
struct ResponseQuestMissionData {
    int user_mission_id = 0;
    int comp_num = 0;
    int now_num = 0;
    std::string mission_name;
    std::string mission_condition_parent_master_id;
    std::string mission_condition_child_master_id;
    std::string mission_condition_parameter;
    Nested<ResponseMissionRewardData> mission_reward_data;

    void ListFields(Fields& fields);
};

// One quest as offered to the player: the master row values, the player's clear state, missions, enemy summary and
// sudden quests.
struct ResponseQuestDetailData {
    // The player's state of a sudden (surprise) quest.
    struct UserQuestSuddenData {
        std::int64_t user_id = 0;
        std::string quest_kind_master_id;
        std::string quest_classification_master_id;
        std::string quest_group_master_id;
        std::string quest_detail_master_id;
        std::string close_datetime;

        void ListFields(Fields& fields);
    };

    // A sudden quest attached to a quest.
    struct QuestSuddenQuestDetailData {
        std::string quest_sudden_detail_master_id;
        int quest_sudden_detail_type = 0;
        int quest_sudden_detail_loop_type = 0;

        void ListFields(Fields& fields);
    };

    // One attribute and how many enemies have it.
    struct EnemyAttributeData {
        std::string character_attribute;
        int count = 0;

        void ListFields(Fields& fields);
    };

    // Summary of a quest's enemies: total combat power and the attributes they have.
    struct EnemyAggregateData {
        int combat_power = 0;
        std::vector<EnemyAttributeData> character_attribute_list;

        void ListFields(Fields& fields);
    };

    std::string quest_detail_master_id;
    std::string quest_group_master_id;
    int without_battle = 0;
    std::string quest_detail_name;
    int consumption_stamina = 0;
    int get_player_exp = 0;
    std::string before_battle_script_id;
    std::string after_battle_script_id;
    std::string quest_mission_set_master_id;
    int quest_classification_progress_condition_value = 0;
    std::string progress_set_quest_classification_master_id;
    int quest_classification_progress_set_value = 0;
    std::string battle_stage_master_id;
    std::string quest_reward_master_id;
    int quest_detail_is_show_open = 0;
    bool is_only_show = false;
    std::string quest_show_condition_master_id;
    std::string quest_open_condition_master_id;
    std::string quest_useitem_id;
    int quest_useitem_num = 0;
    std::string quest_end_after_type;
    std::string quest_end_after_value;
    int status = 0;
    int without_battle_result = 0;
    int without_friend_select = 0;
    int without_retry = 0;
    int without_continue = 0;
    std::string quest_end_date;
    std::vector<std::string> enemy_item_drop_list;
    Nested<EnemyAggregateData> enemy_aggregate_data;
    Nested<ResponseMissionRewardData> quest_reward;
    std::vector<ResponseQuestMissionData> quest_star_list;
    int wave_num = 0;
    std::string special_mention;
    std::string quest_open_condition_text;
    std::array<std::string, 6> special_attack_type;
    std::string quest_group_name;
    Nested<UserQuestSuddenData> user_quest_sudden_data;
    Nested<QuestSuddenQuestDetailData> quest_sudden_detail_data;

    void ListFields(Fields& fields);
};

// One quest group with its boost campaigns.
struct ResponseQuestGroupData {
    std::string quest_group_master_id;
    std::string quest_classification_master_id;
    std::string quest_group_name;
    int quest_classification_progress_condition_value = 0;
    bool is_clear = false;
    std::vector<ResponseCampaingnData> campaign_boost_group_list;
    std::string start_date;
    std::string end_date;
    Nested<ResponseQuestMissionData> mission_group_clear_condition;
    std::vector<ResponseQuestDetailData> quest_detail_list;

    void ListFields(Fields& fields);
};

// One quest category with its period and display data.
struct ResponseQuestClassificationData {
    std::string quest_classification_master_id;
    std::string quest_kind_master_id;
    std::string quest_classification_name;
    std::string button_image;
    std::string overview_url;
    int quest_achievement_condition_value_01 = 0;
    std::string quest_remuneration_master_id_01;
    int quest_achievement_condition_value_02 = 0;
    std::string quest_remuneration_master_id_02;
    int quest_achievement_condition_value_03 = 0;
    std::string quest_remuneration_master_id_03;
    std::string quest_condition_classification_master_id;
    int quest_classification_progress_condition_value = 0;
    int quest_classification_is_show_open = 0;
    std::string quest_classification_condition_item_master_id;
    int quest_classification_condition_item_num = 0;
    int quest_classification_condition_item_minute = 0;
    std::string user_key_end_date;
    std::string character_master_id;
    std::vector<ResponseQuestGroupData> quest_group_list;

    void ListFields(Fields& fields);
};

// The quest categories with their groups.
struct ResponseQuestClassificationListData : HttpDefine::ResponseRootData {
    std::vector<ResponseQuestClassificationData> quest_classification_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
