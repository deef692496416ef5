#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"

// The story library and the stories that play on the home screen.
namespace VQX {

// Reports home stories as seen.
struct RequestHomeAdventure : HttpDefine::RequestData {
    std::vector<int> user_home_adventure_ids;

    void ListFields(Fields& fields) override;
};

// Reports forced stories as seen.
struct RequestForcedAdventure : HttpDefine::RequestData {
    std::vector<std::string> adventure_scrpit_master_ids;

    void ListFields(Fields& fields) override;
};

// One story of the player's library, with a flag for each character who appears in it.
struct ResponseAdventureScriptData {
    std::string adventure_script_master_id;
    std::string adventure_script_chapter_name;
    std::string adventure_script_story_name;
    std::string adventure_script_id01;
    std::string adventure_script_id02;
    int adventure_script_kind = 0;
    std::string adventure_script_classification;
    std::string adventure_button_image_id;
    std::array<int, 24> adenture_appearance{};

    void ListFields(Fields& fields);
};

// One home story of the player.
struct ResponseUserHomeAdventureData {
    int user_home_adventure_id = 0;
    int user_id = 0;
    std::string home_adventure_set_master_id;
    int home_adventure_set_no = 0;
    std::string home_adventure_condition_parent_master_id;
    std::string home_adventure_condition_child_master_id;
    std::string home_adventure_condition_parameter01;
    std::string home_adventure_condition_parameter02;
    int comp_num = 0;
    int now_num = 0;
    std::string home_adventure_reward_master_id;
    int is_reward_end = 0;
    std::string start_date;
    std::string end_date;
    int dash_board_flag = 0;

    void ListFields(Fields& fields);
};

// One set of home stories.
struct ResponseUserHomeAdventureSetData {
    std::string home_adventure_set_master_id;
    std::string tab_name;
    std::string update_type;
    int is_loop = 0;
    std::string start_date;
    std::string end_date;

    void ListFields(Fields& fields);
};

// One group of home stories.
struct ResponseUserHomeAdventureGroupData {
    std::string home_adventure_set_master_id;
    int home_adventure_set_no = 0;
    std::string home_adventure_name;
    std::string home_adventure_condition_parent_master_id;
    std::string home_adventure_condition_child_master_id;
    std::string home_adventure_condition_parameter01;
    std::string home_adventure_condition_parameter02;
    int comp_num = 0;
    std::string home_adventure_reward_master_id;
    std::string home_adventure_script_id;

    void ListFields(Fields& fields);
};

// One reward of a home story.
struct ResponseUserHomeAdventureRewardData : ResponseRewardDataBase {
    std::string home_adventure_reward_master_id;

    void ListFields(Fields& fields);
};

// The player's home stories with their sets, groups and rewards.
struct ResponseUserHomeAdventure {
    std::vector<ResponseUserHomeAdventureData> user_home_adventure_list;
    std::vector<ResponseUserHomeAdventureSetData> home_adventure_set_list;
    std::vector<ResponseUserHomeAdventureGroupData> home_adventure_group_list;
    std::vector<ResponseUserHomeAdventureRewardData> home_adventure_reward_list;

    void ListFields(Fields& fields);
};

// The home stories of the player.
struct ResponseUserHomeAdventureReq {
    Nested<ResponseUserHomeAdventure> user_home_adventure_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
