#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/raid/RaidEventRecords.h"
#include "game/data/wire/raid/RaidQuestRecords.h"

// The rewards of raid runs and raid events.
namespace VQX {

// Asks for the accumulated-point rewards of a raid event.
struct RequestMultiRaidEventReward : HttpDefine::RequestData {
    std::string raid_event_master_id;

    void ListFields(Fields& fields) override;
};

// Despite its name, a request: claims the rewards of finished raid runs, one element per run.
struct ResponseRecieveRaidQuestReward : HttpDefine::RequestData {
    // One raid run, named by its owner and its id.
    struct RecieveRaidQuestRewardData {
        int relief_user_id = 0;
        int user_raid_quest_id = 0;

        void ListFields(Fields& fields);
    };

    std::vector<RecieveRaidQuestRewardData> raid_reward_receive_list;

    void ListFields(Fields& fields) override;
};

// Reply of the list of the player's raid runs with rewards to claim.
struct ResponseMultiRaidQuestRewardMyList {
    // The player's help in the raid run.
    struct UserReliefData {
        int user_raid_relief_id = 0;
        int user_id = 0;
        int user_raid_quest_id = 0;
        int reliefed_user_id = 0;
        int raid_relief_status = 0;
        int total_battle_score = 0;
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

    // The raid run.
    struct UserQuestData {
        int user_raid_quest_id = 0;
        int user_id = 0;
        std::string raid_event_master_id;
        std::string raid_quest_master_id;
        int raid_level = 0;
        int raid_status = 0;
        int raid_participant_num = 0;
        std::string raid_session_start_date;
        std::string raid_session_end_date;
        int max_raid_participant_num = 0;
        std::vector<UserReliefData> raid_user_quest_ranking;

        void ListFields(Fields& fields);
    };

    // One raid run with rewards.
    struct RewardMyListData {
        int shard_id = 0;
        Nested<UserReliefData> user_raid_relief_data;
        Nested<UserQuestData> user_raid_quest_data;
        std::vector<ResponseMultiRaidRankingRewardData> raid_ranking_reward_list;
        std::vector<ResponseMultiRaidHostRewardData> raid_level_reward_quest_host_list;
        std::vector<ResponseMultiRaidGuestRewardData> raid_level_reward_quest_guest_list;

        void ListFields(Fields& fields);
    };

    std::vector<RewardMyListData> raid_my_reward_list;

    void ListFields(Fields& fields);
};

// One reward for reaching a point total.
struct ResponseMultiRaidEventAccumRewardData : ResponseRewardDataBase {
    std::string raid_event_accum_reward_master_id;
    int raid_event_accum_reward_value = 0;

    void ListFields(Fields& fields);
};

// Reply of the accumulated-point rewards of a raid event.
struct ResponseMultiRaidEventReward {
    Nested<ResponseMultiRaidUserEventPointData> user_event_point_data;
    std::vector<ResponseMultiRaidEventAccumRewardData> raid_event_accum_reward_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
