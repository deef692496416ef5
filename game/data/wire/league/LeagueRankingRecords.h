#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/ProfileRecords.h"

// The rankings of both leagues.
namespace VQX {

// Asks for the ranking of a league event.
struct RequestUserPvERankingList : HttpDefine::RequestData {
    std::string pveEventMasterId;

    RequestUserPvERankingList() = default;
    explicit RequestUserPvERankingList(std::string eventMasterId);

    void ListFields(Fields& fields) override;
};

// Asks for the ranking of the ranked league.
struct RequestUserNewPvERankingList : HttpDefine::RequestData {
    int is_now = 0; // 1 current period, 0 previous

    RequestUserNewPvERankingList() = default;
    explicit RequestUserNewPvERankingList(int isNow);

    void ListFields(Fields& fields) override;
};

// Sends the unit card the player shows in the ranked league's ranking.
struct RequestMyRankingDisplayParam : HttpDefine::RequestData {
    std::string card_master_id;
    int card_level = 0;
    int matching_base_combat_power = 0;

    RequestMyRankingDisplayParam() = default;
    RequestMyRankingDisplayParam(std::string cardMasterId, int level, int combatPower);

    void ListFields(Fields& fields) override;
};

// One ranked player.
struct ResponseUserPvERankingData {
    int user_id = 0;
    int ranking = 0;
    std::string user_name;
    int pve_point = 0;
    std::string pve_rank_id;
    std::string event_master_id;
    int matching_base_combat_power = 0;
    int event_point = 0;
    int event_ranking = 0;
    int event_count = 0;
    int reward_state = 0;
    std::string modified;
    std::string card_master_id;
    int card_level = 0;
    std::string title_master_id01;
    std::string title_master_id02;
    int user_rank = 0;
    Nested<ResponseUserProfileData> user_data;

    void ListFields(Fields& fields);
};

// The leading entries of a ranking, and those around the player.
struct ResponseUserPvERanking {
    std::vector<ResponseUserPvERankingData> top_list;
    std::vector<ResponseUserPvERankingData> my_list;

    void ListFields(Fields& fields);
};

// The event a ranking belongs to.
struct ResponseUserPvERankingEventData {
    int need_pve_point = 0;

    void ListFields(Fields& fields);
};

// The rankings of one period: by term and by event.
struct ResponseUserPvERankingType {
    Nested<ResponseUserPvERanking> pve_term_ranking;
    Nested<ResponseUserPvERanking> pve_event_ranking;
    Nested<ResponseUserPvERankingEventData> pve_term_data;
    Nested<ResponseUserPvERankingEventData> pve_event_data;

    void ListFields(Fields& fields);
};

// The rankings of the current period and of the one before.
struct ResponseUserPvERankingTime {
    Nested<ResponseUserPvERankingType> now;
    Nested<ResponseUserPvERankingType> old;

    void ListFields(Fields& fields);
};

// The ranking of a league event.
struct ResponseUserPvERankingList : HttpDefine::ResponseRootData {
    Nested<ResponseUserPvERankingTime> pve_ranking_list;

    void ListFields(Fields& fields);
};

// One ranked player of the ranked league.
struct ResponseUserNewPvERankingData {
    int user_id = 0;
    int ranking = 0;
    std::string user_name;
    int pvp_point = 0;
    std::string pvp_league_id;
    std::string event_master_id;
    int matching_base_combat_power = 0;
    int event_point = 0;
    int event_ranking = 0;
    int event_count = 0;
    int reward_state = 0;
    std::string modified;
    std::string card_master_id;
    int card_level = 0;
    std::string title_master_id01;
    std::string title_master_id02;
    int user_rank = 0;
    Nested<ResponseUserProfileData> user_data;

    void ListFields(Fields& fields);
};

// The ranking with the player's own entry.
struct ResponseUserNewPvERankingListData {
    std::string update_date;
    std::string top_league_id;
    int status = 0;
    int my_rank = 0;
    std::string league;
    std::vector<ResponseUserNewPvERankingData> top_list;
    std::vector<ResponseUserNewPvERankingData> my_list;
    std::vector<ResponseUserNewPvERankingData> my_link_top_list;

    void ListFields(Fields& fields);
};

// The ranked league's ranking.
struct ResponseUserNewPvERankingList : HttpDefine::ResponseRootData {
    Nested<ResponseUserNewPvERankingListData> pvp_ranking;

    void ListFields(Fields& fields);
};

} // namespace VQX
