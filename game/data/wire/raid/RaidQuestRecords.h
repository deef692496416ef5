#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/quests/QuestRecords.h"

// Raid quests. A run is one player's play of a quest; others join it to give relief.
namespace VQX {

// Asks for the detail of a raid quest. The `relief_` keys name the run of another player, or are 0.
struct RequestMultiRaidQuestDetail : HttpDefine::RequestData {
    std::string raid_event_master_id;
    std::string raid_quest_master_id;
    int relief_user_id = 0;
    int relief_user_raid_quest_id = 0;

    void ListFields(Fields& fields) override;
};

// Uses the key item that opens a raid quest.
struct RequestMultiRaidQuestItemUse : HttpDefine::RequestData {
    std::string raid_event_master_id;
    std::string raid_quest_master_id;

    void ListFields(Fields& fields) override;
};

// Asks other players for help in the player's raid run.
struct RequestRaidRelief : HttpDefine::RequestData {
    enum class Target { All, Friend };

    int user_raid_quest_id = 0;
    Target raid_request_target_type = Target::All;

    void ListFields(Fields& fields) override;
};

// The first-clear reward of a raid quest.
struct ResponseRaidQuestRewardData : ResponseRewardDataBase {
    std::string raid_quest_first_reward_master_id;

    void ListFields(Fields& fields);
};

// One ranking reward of a raid quest.
struct ResponseMultiRaidRankingRewardData : ResponseRewardDataBase {
    std::string raid_ranking_reward_quest_master_id;
    int start_ranking = 0;
    int end_ranking = 0;

    void ListFields(Fields& fields);
};

// One reward for relief players by raid level range.
struct ResponseMultiRaidGuestRewardData : ResponseRewardDataBase {
    std::string raid_level_reward_quest_guest_master_id;
    int start_level = 0;
    int end_level = 0;

    void ListFields(Fields& fields);
};

// One reward for the owner of the raid run by raid level range.
struct ResponseMultiRaidHostRewardData : ResponseRewardDataBase {
    std::string raid_level_reward_quest_host_master_id;
    int start_level = 0;
    int end_level = 0;

    void ListFields(Fields& fields);
};

// What a raid quest is, whoever plays it.
struct RaidQuestDefinition {
    std::string raid_quest_master_id;
    int raid_quest_kind_type = 0;
    std::string raid_quest_name;
    std::string raid_quest_open_condition_master_id;
    std::string script_id;
    int raid_quest_is_show_open = 0;
    std::string raid_quest_openkey_item_master_id;
    int raid_quest_openkey_item_value = 0;
    int raid_quest_danger_rate = 0;
    int raid_quest_emergency_rate = 0;
    int raid_quest_consume_standard_stamina_value = 0;
    int get_player_exp = 0;
    int raid_event_point_base_value = 0;
    int raid_spquest_pickup_value = 0;
    std::string battle_stage_master_id;
    std::string raid_quest_first_reward_master_id;
    int raid_boss_hp_color = 0;
    int raid_boss_base_breakdmg = 0;
    int raid_battle_limitturn = 0;
    std::string raid_quest_limittime;
    std::string raid_boss_breaktime;
    std::string raid_battle_wave01_bgm_id;
    std::string raid_battle_background_master_id;
    std::string raid_quest_level_master_id;
    std::string raid_quest_level_reward_master_id;
    std::string raid_level_reward_quest_guest_master_id;
    std::string raid_level_reward_quest_host_master_id;
    std::array<std::string, 6> raid_special_attack_type;
    std::string raid_quest_special_mention;
    std::string raid_quest_open_condition_explain_text;

    void ListFields(Fields& fields);
};

// One raid quest: the master row values, the player's state, the raid run, the enemies, the ranking and the rewards by
// level.
struct ResponseMultiRaidQuestData : RaidQuestDefinition {
    // When the next help request of a target kind may be sent.
    struct RaidRequestTargetNextTimeData {
        int raid_request_target_type = 0;
        std::string raid_request_next_time;

        void ListFields(Fields& fields);
    };

    // A raid run (one player's run of a raid quest).
    struct UserRaidQuestData {
        int user_raid_quest_id = 0;
        int user_id = 0;
        std::string raid_event_master_id;
        std::string raid_quest_master_id;
        int raid_level = 0;
        int raid_status = 0;
        int raid_participant_num = 0;
        int max_raid_participant_num = 0;
        std::string raid_session_start_date;
        std::string raid_session_end_date;
        std::string user_name;
        std::vector<RaidRequestTargetNextTimeData> raid_request_target_next_time_list;

        void ListFields(Fields& fields);
    };

    // One enemy of a raid run with its life and break state.
    struct RaidEnemyListData {
        int user_raid_quest_enemy_id = 0;
        int user_id = 0;
        int user_raid_quest_id = 0;
        std::string uuid;
        int is_boss = 0;
        int life = 0;
        int break_point = 0;
        int break_count = 0;
        int is_break = 0;
        std::string break_start_date;
        std::string break_end_date;

        void ListFields(Fields& fields);
    };

    // A relief player's participation in a raid run with the scores.
    struct UserRaidReliefData {
        int user_raid_relief_id = 0;
        int user_id = 0;
        int user_raid_quest_id = 0;
        int reliefed_user_id = 0;
        int raid_relief_status = -1; // -1 when the player has not joined
        std::uint32_t total_battle_score = 0;
        int max_battle_score = 0;
        int total_boss_damage = 0;
        int max_boss_damage = 0;
        int total_break_point = 0;
        int max_break_point = 0;
        int combat_power = 0;
        std::string card_master_id;
        int card_level = 0;
        std::string user_name;
        int user_rank = 0;
        std::string title_master_id01;
        std::string title_master_id02;

        void ListFields(Fields& fields);
    };

    // The enemy summary of a raid quest.
    struct RaidEnemyAggregateData : ResponseQuestDetailData::EnemyAggregateData {
        int max_boss_life = 0;
        int now_boss_life = 0;

        void ListFields(Fields& fields);
    };

    // An entry with no keys: only the length of its list tells anything.
    struct RankingData {
        void ListFields(Fields&) {}
    };

    // The top and own ranking lists of a raid run.
    struct RankingList {
        std::vector<RankingData> top_list;
        std::vector<RankingData> my_list;

        void ListFields(Fields& fields);
    };

    int raid_clear_status = 0;
    int raid_level = 0;
    bool is_use_item = false;
    bool is_show_only = false;
    std::string condition_raid_quest_end_date;
    Nested<ResponseRaidQuestRewardData> raid_quest_first_reward_data;
    Nested<UserRaidQuestData> user_raid_quest_data;
    std::vector<RaidEnemyListData> user_raid_enemy_list;
    Nested<UserRaidReliefData> user_raid_relief_data;
    int wave_num = 0;
    Nested<RaidEnemyAggregateData> enemy_aggregate_data;
    Nested<RankingList> ranking_list;
    std::vector<ResponseMultiRaidRankingRewardData> raid_ranking_reward_quest_list;
    std::vector<ResponseMultiRaidGuestRewardData> raid_level_reward_quest_guest_list;
    std::vector<ResponseMultiRaidHostRewardData> raid_level_reward_quest_host_list;

    void ListFields(Fields& fields);
};

// Reply of the raid quest detail: the quest and its participants' ranking.
struct ResponseMultiRaidQuestDetail {
    // One participant of a raid run with scores and shown card.
    struct RaidUserRankingData {
        int user_raid_relief_id = 0;
        int user_id = 0;
        int user_raid_quest_id = 0;
        int reliefed_user_id = 0;
        int raid_relief_status = 0;
        std::uint32_t total_battle_score = 0;
        int max_battle_score = 0;
        int total_boss_damage = 0;
        int max_boss_damage = 0;
        int total_break_point = 0;
        int max_break_point = 0;
        int combat_power = 0;
        std::string card_master_id;
        int card_level = 0;
        std::string user_name;
        int user_rank = 0;
        std::string title_master_id01;
        std::string title_master_id02;
        int ranking = 0;
        int count = 0;

        void ListFields(Fields& fields);
    };

    std::vector<RaidUserRankingData> raid_user_quest_ranking;
    std::vector<ResponseMultiRaidQuestData> raid_quest_data;

    void ListFields(Fields& fields);
};

// Reply of the help request: when each target kind may be asked again.
struct ResponseMultiRaidReliefData {
    Nested<ResponseMultiRaidQuestData::RaidRequestTargetNextTimeData> raid_request_target_next_time_data;

    void ListFields(Fields& fields);
};

// The raid quest as received for battle.
struct ResponseRaidQuestReceived {
    std::string raid_quest_master_id;
    int raid_quest_kind_type = 0;
    std::string raid_quest_name;
    std::string raid_quest_open_condition_master_id;
    int without_battle = 0;
    std::string before_battle_script_id;
    std::string after_battle_script_id;
    int raid_quest_is_show_open = 0;
    std::string raid_quest_openkey_item_master_id;
    int raid_quest_openkey_item_value = 0;
    int raid_quest_danger_rate = 0;
    int raid_quest_emergency_rate = 0;
    int raid_quest_consume_standard_stamina_value = 0;
    int get_player_exp = 0;
    int raid_event_point_base_value = 0;
    int raid_spquest_pickup_value = 0;
    std::string battle_stage_master_id;
    std::string raid_quest_first_reward_master_id;
    int raid_boss_hp_color = 0;
    int raid_boss_base_breakdmg = 0;
    int raid_battle_limitturn = 0;
    std::string raid_quest_limittime;
    std::string raid_boss_breaktime;
    std::string raid_battle_wave01_bgm_id;
    std::string raid_battle_background_master_id;
    std::string raid_quest_level_master_id;
    std::string raid_quest_level_reward_master_id;
    std::string raid_level_reward_quest_guest_master_id;
    std::string raid_level_reward_quest_host_master_id;
    std::array<std::string, 6> raid_special_attack_type;
    std::string raid_quest_special_mention;
    std::string raid_quest_open_condition_explain_text;

    void ListFields(Fields& fields);
};

// Reply of the raid report: the owned raid quest id, the temporary id of the raid run and the quest as received.
struct ResponseRecieveRaidQuestDetailData : HttpDefine::ResponseRootData {
    int user_raid_quest_id = 0;
    int user_raid_temporary_id = 0;
    Nested<ResponseRaidQuestReceived> raid_quest_data;

    void ListFields(Fields& fields);
};

// Despite its name, part of the raid result reply: an emergency raid quest that appeared.
struct RequestRaidEmergencyReceive : RaidQuestDefinition {
    int raid_level = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
