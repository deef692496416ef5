#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/PartyRecords.h"

// Raid rankings, and the parties of the players in them.
namespace VQX {

// Asks for the party of a participant of a raid run (`target_user_id`).
struct RequestMultiRaidQuestPartyData : HttpDefine::RequestData {
    std::string raid_event_master_id;
    int relief_user_id = 0;
    int relief_user_raid_quest_id = 0;
    int target_user_id = 0;

    void ListFields(Fields& fields) override;
};

// Asks for the party of a ranked player of a raid event.
struct RequestMultiRaidEventPartyData : HttpDefine::RequestData {
    std::string raid_event_master_id;
    int raid_quest_kind_type = 0;
    int target_user_id = 0;
    int raid_ranking_type = 0; // 1 score ranking, 2 the other ranking

    void ListFields(Fields& fields) override;
};

// Reply of the raid ranking.
struct ResponseMultiRaidRanking {
    // One ranked player.
    struct RaidQuestRankingUserData {
        int raid_quest_kind_ranking_id = 0;
        std::string raid_event_master_id;
        int raid_quest_kind_type = 0;
        int raid_ranking_type = 0;
        int user_id = 0;
        std::uint32_t battle_score = 0;
        int raid_ranking = 0;
        int raid_count = 0;
        std::string card_master_id;
        int card_level = 0;
        std::string user_name;
        int user_rank = 0;
        std::string title_master_id01;
        std::string title_master_id02;
        int combat_power = 0;
        int reward_state = 0;
        std::string modified;
        int matching_base_combat_power = 0;

        void ListFields(Fields& fields);
    };

    // The ranking of one raid quest kind.
    struct RaidQuestRankingData {
        int raid_quest_kind_type = 0;
        int raid_ranking_type = 0;
        std::vector<RaidQuestRankingUserData> top_list;
        std::vector<RaidQuestRankingUserData> my_list;

        void ListFields(Fields& fields);
    };

    std::vector<RaidQuestRankingData> raid_quest_ranking_list;
    std::vector<int> raid_quest_kind_type_list;

    void ListFields(Fields& fields);
};

// Reply of the party of a participant of a raid run.
struct ResponseMultiRaidQuestRankingPartyData {
    // The party.
    struct PartyData {
        Nested<ResponseUserPartyData_Deep> user_battle_data;

        void ListFields(Fields& fields);
    };

    Nested<PartyData> raid_quest_ranking_party_detail_data;

    void ListFields(Fields& fields);
};

// Reply of a ranked player's party.
struct ResponseMultiRaidEventRankingPartyData {
    // The party.
    struct PartyData {
        Nested<ResponseUserPartyData_Deep> user_battle_data;

        void ListFields(Fields& fields);
    };

    Nested<PartyData> raid_event_ranking_party_detail_data;

    void ListFields(Fields& fields);
};

} // namespace VQX
