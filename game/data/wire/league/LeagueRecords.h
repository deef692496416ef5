#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/menus/RewardRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

// The first league: its events, terms, bonuses and opponents.
namespace VQX {

// Asks for the opponent parties of a league event.
struct ReqestUserPartyPvEList : HttpDefine::RequestData {
    std::string pveEventMasterId;

    ReqestUserPartyPvEList() = default;
    explicit ReqestUserPartyPvEList(std::string eventMasterId);

    void ListFields(Fields& fields) override;
};

// Asks for a new set of opponent parties of a league event.
struct ReqestUserPartyPvEResetList : HttpDefine::RequestData {
    std::string pveEventMasterId;

    ReqestUserPartyPvEResetList() = default;
    explicit ReqestUserPartyPvEResetList(std::string eventMasterId);

    void ListFields(Fields& fields) override;
};

// A league's bonus for one character.
struct pveEffectOvra {
    std::string pve_effect_ovra_master_id;
    std::string character_master_id;
    int effect_kind = 0;
    int value_mode = 0;
    int value = 0;

    void ListFields(Fields& fields);
};

// One reward of a term.
struct ResponseUserPvETermRewardData {
    std::string pve_term_reward_master_id;
    std::string pve_rank_id;
    std::string pve_reward_master_id;
    Nested<ResponseRewardDataBase> pve_reward_data;

    void ListFields(Fields& fields);
};

// One term (period) of a league event.
struct ResponseUserPvETermData {
    std::string pve_term_master_id;
    std::string pve_event_master_id;
    std::string pve_term_name;
    int need_pve_point = 0;
    std::string start_date;
    std::string end_date;
    int pve_term_times = 0;
    std::vector<ResponseUserPvETermRewardData> pve_term_reward_list;

    void ListFields(Fields& fields);
};

// One reward of a league event.
struct ResponseUserPvEEventRewardData {
    std::string pve_event_reward_master_id;
    int start_ranking = 0;
    int end_ranking = 0;
    std::string pve_rank_id;
    std::string pve_reward_master_id;
    Nested<ResponseRewardDataBase> pve_reward_data;

    void ListFields(Fields& fields);
};

// Ties a league event to its character bonus for a period.
struct pveBonusOvraData {
    std::string pve_event_master_id;
    std::string pve_effect_ovra_master_id;
    std::string start_date;
    std::string end_date;

    void ListFields(Fields& fields);
};

// One guide text of a league.
struct guideText {
    std::string pve_guide_text_master_id;
    std::string text;

    void ListFields(Fields& fields);
};

// One league event with its terms, rewards, character bonuses and guide texts.
struct ResponseUserPvEEventData {
    std::string pve_event_master_id;
    std::string pve_score_master_id;
    std::string pve_series_master_id;
    std::string pve_event_name;
    int need_pve_point = 0;
    int is_not_stamina_time_recover = 0;
    std::string pve_type;
    std::string start_date;
    std::string end_date;
    std::string pve_event_reward_master_id;
    std::string url;
    std::string url_master_id;
    std::string image_url;
    std::string image_url_master_id;
    std::string reward_url;
    std::string reward_url_master_id;
    std::vector<pveEffectOvra> pve_effect_ovra_list;
    Nested<ResponseUserPvETermData> open_term_data;
    std::vector<ResponseUserPvEEventRewardData> pve_event_reward_list;
    Nested<pveBonusOvraData> pve_bonus_ovra_data;
    std::vector<guideText> guide_text_list;
    std::string ranking_condition_text;
    int use_num = 0;

    void ListFields(Fields& fields);
};

// The league events open now, and the player's league stamina, which only this reply and a recovery carry.
struct ResponseUserPvEEventList : HttpDefine::ResponseRootData {
    std::vector<ResponseUserPvEEventData> open_pve_event_list;
    Nested<ResponseUserStaminaData> user_stamina_pve;

    void ListFields(Fields& fields);
};

// The player's standing in one league event: league, points, win and loss counts of the term and of the whole event,
// points to the next step.
struct ResponseUserPvEVodData {
    std::string pve_event_master_id;
    std::string pve_term_master_id;
    std::string pvp_league_id;
    int user_id = 0;
    int pvp_point = 0;
    int pvp_win_count = 0;
    int pvp_lose_count = 0;
    int pvp_battle_num = 0;
    int pve_total_point = 0;
    int pve_total_win_count = 0;
    int pve_total_lose_count = 0;
    int pve_total_battle_num = 0;
    int next_pve_point = 0;
    int remainin_pve_point = 0;

    void ListFields(Fields& fields);
};

// The player's standing in the open league events, one entry per event.
struct ResposneUserProfilePvEList : HttpDefine::ResponseRootData {
    std::vector<ResponseUserPvEVodData> user_pve_vod_list;

    void ListFields(Fields& fields);
};

// The profile part of an opponent party.
struct ResponseUserProfilePvEData {
    Nested<ResponseUserMixedData> user_mixed_data;
    Nested<ResponseUserPvEVodData> user_pvp_data;

    void ListFields(Fields& fields);
};

// One opponent: profile and party.
struct ResponseUserPartyPvEData {
    int user_pve_opponent_id = 0;
    std::string pve_event_master_id;
    int battle_result_status = 0;
    std::string created;
    Nested<PVEResponseBattleOrganization::Data> opponent_battle_data;
    Nested<ResponseUserProfilePvEData> opponent_user_data;

    void ListFields(Fields& fields);
};

// The opponent parties offered in a league event.
struct ResponseUserPartyPvEList : HttpDefine::ResponseRootData {
    std::vector<ResponseUserPartyPvEData> match_pve_opponent_list;
    std::string last_reload_time;

    void ListFields(Fields& fields);
};

// The new opponent parties after a reset.
struct ResponseUserPartyPvEResetList : HttpDefine::ResponseRootData {
    std::vector<ResponseUserPartyPvEData> reset_pve_opponent_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
