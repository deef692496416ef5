#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {

// A kind of quest: a part of the story, the daily quests and so on.
struct ResponseMasterDataQuestKind_Shallow {
    std::string quest_kind_master_id;
    std::string quest_kind_name;
    int story_number = 0;
    std::string quest_kind_summary_text;
    std::string quest_kind_condition_text;
    std::string quest_kind_type;

    void ListFields(Fields& fields);
};

// One quest; only the replies that start or restart a quest carry it.
struct ResponseMasterDataQuestDetail_Shallow {
    std::string quest_detail_master_id;
    std::string quest_group_master_id;
    int without_battle = 0;
    std::string quest_detail_name;
    int consumption_stamina = 0;
    int get_player_exp = 0;
    int game_money = 0;
    std::string before_battle_script_id;
    std::string after_battle_script_id;
    std::string quest_mission_set_master_id;
    std::string progress_set_quest_classification_master_id;
    int quest_classification_progress_set_value = 0;
    std::string battle_stage_master_id;
    std::string quest_reward_master_id;
    int quest_detail_is_show_open = 0;
    std::string quest_show_condition_master_id;
    std::string quest_open_condition_master_id;
    std::string quest_end_after_type;
    std::string quest_end_after_value;
    int quest_party_user_id = 0;
    int event_point_base_value = 0;
    std::string quest_useitem_id;
    int quest_useitem_num = 0;
    std::array<std::string, 6> special_attack_type;
    std::string special_mention;
    int without_battle_result = 0;
    int without_friend_select = 0;
    int without_retry = 0;
    int without_continue = 0;

    void ListFields(Fields& fields);
};

// An episode of the story library, with a flag for each character that appears in it.
struct ResponseMasterDataAdventureScript {
    std::string adventure_script_master_id;
    std::string adventure_script_chapter_name;
    std::string adventure_script_story_name;
    std::string adventure_script_id01;
    std::string adventure_script_id02;
    int adventure_script_kind = 0;
    std::string adventure_script_classification;
    std::string adventure_button_image_id;
    int priority1 = 0;
    int priority2 = 0;
    std::array<int, 24> adenture_appearance{};

    void ListFields(Fields& fields);
};

} // namespace VQX
