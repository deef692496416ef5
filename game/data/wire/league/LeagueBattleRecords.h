#pragma once

#include "game/data/master/rows/ProgressRows.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/league/LeagueRecords.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

// Starting and reporting the battles of both leagues, and the log of a ranked battle.
namespace VQX::Network::HttpDefine {

// Starts a battle of the first league.
struct RequestPvEBattleReceive : RequestData {
    std::string pveEventMasterId;
    std::string pve_effect_ovra_master_id;
    int user_pve_opponent_id = 0;
    int combat_power = 0;
    // The party that fights, as the party screen sent it off.
    Nested<RequestUpdateUserPartyData> user_party_data;

    void ListFields(Fields& fields) override;
};

// Both parties of a first-league battle, with its stage and the points at stake.
struct ResponsePvEBattleReceive : ResponseRootData {
    struct SeriesData {
        std::string pve_series_master_id;
        int win_point = 0;
        int lose_point = 0;
        std::string pve_rank_id;

        void ListFields(Fields& fields);
    };

    struct Data {
        Nested<ResponseBattleOrganization::Data> user_battle_data;
        Nested<ResponseBattleOrganization::Data> opponent_battle_data;
        std::vector<SeriesData> pve_series_list;
        std::vector<ResponseMasterDataPveEffectOvra> common_bonus_ovra_list;
        std::string battle_stage_master_id;
        std::string battle_bgm_id;

        void ListFields(Fields& fields);
    };

    Nested<Data> match_pve_opponent_list;

    void ListFields(Fields& fields);
};

// Reports a battle of the first league.
struct RequestPvEBattleResult : RequestData {
    struct Data {
        int battle_result_status = 0;
        int user_pve_opponent_id = 0;

        void ListFields(Fields& fields);
    };

    std::string pveEventMasterId;
    Data pve_battle_result_data;

    void ListFields(Fields& fields) override;
};

// The player's standing before and after a first-league battle.
struct ResponsePvEBattleResult : ResponseRootData {
    struct RankData {
        std::string pve_rank_id;
        std::string pve_rank_name;
        std::string icon_picture_master_id;
        int promotion_need_point = 0;
        std::string promotion_pve_rank_id;
        int pve_matching_base_battle_power = 0;

        void ListFields(Fields& fields);
    };

    struct Data {
        Nested<ResponseUserPvEVodData> old_user_pve_vod_data;
        Nested<ResponseUserPvEVodData> new_user_pve_vod_data;
        Nested<RankData> old_rank_data;
        Nested<RankData> new_rank_data;
        std::vector<FriendlyRateResultData> quest_friendly_rate_result_list;

        void ListFields(Fields& fields);
    };

    Nested<Data> pve_battle_result;

    void ListFields(Fields& fields);
};

// Starts a battle of the ranked league.
struct RequestNewPvEBattleReceive : RequestData {
    int target_no = 0;
    int my_power = 0;
    int opp_power = 0;
    // The party that fights, as the party screen sent it off.
    Nested<RequestUpdateUserPartyData> user_party_data;

    void ListFields(Fields& fields) override;
};

// Both parties of a ranked battle, with its stage, seed and turn limit.
struct ResponseNewPvEBattleReceive : ResponseRootData {
    struct Data {
        std::vector<ResponseMasterDataPveEffectOvra> ally_bonus_ovra_list;
        std::vector<ResponseMasterDataPveEffectOvra> enemy_bonus_ovra_list;
        std::string battle_stage_master_id;
        std::string battle_bgm_id;

        void ListFields(Fields& fields);
    };

    struct NewPvEBattleData {
        int seed = 0;
        int turn_limit = 0;
        int pvp_battle_log_id = 0;
        Nested<Data> match_pvp_opponent_list;
        Nested<ResponseBattleOrganization::Data> user_battle_data;
        Nested<ResponseBattleOrganization::Data> opponent_battle_data;

        void ListFields(Fields& fields);
    };

    Nested<NewPvEBattleData> pvp_battle;

    void ListFields(Fields& fields);
};

// One effect on a unit.
struct RequestPvpEffectLog {
    int type = 0;
    int value = 0;
    int turn = 0;

    void ListFields(Fields& fields);
};

// One unit and the effects on it.
struct RequestPvpCharacterInfoLog {
    int team_index = 0;
    int character_index = 0;
    std::string character_card_id;
    std::vector<RequestPvpEffectLog> effects;

    void ListFields(Fields& fields);
};

// The hits on one target.
struct RequestPvpDamageLog {
    std::vector<int> damages;

    void ListFields(Fields& fields);
};

// One action, with its targets before and after.
struct RequestPvpActionLog {
    RequestPvpCharacterInfoLog source_character;
    int skill_type = 0;
    std::string skill_id;
    int level = 0;
    std::vector<RequestPvpCharacterInfoLog> before_targets;
    std::vector<RequestPvpDamageLog> damages;
    std::vector<RequestPvpCharacterInfoLog> after_targets;

    void ListFields(Fields& fields);
};

// The actions of one turn.
struct RequestPvpTurnLog {
    std::vector<RequestPvpActionLog> actions;

    void ListFields(Fields& fields);
};

// The turns of one wave.
struct RequestPvpWaveLog {
    std::vector<RequestPvpTurnLog> turns;

    void ListFields(Fields& fields);
};

// The whole battle as a log: waves, each a list of turns, each a list of actions.
struct RequestPvpBattleActionLog {
    std::string battle_start_date;
    std::string battle_end_date;
    int max_damage = 0;
    bool isAuto = false;
    std::vector<RequestPvpWaveLog> waves;

    void ListFields(Fields& fields);
};

// Reports a battle of the ranked league.
struct RequestNewPvPBattleResult : RequestData {
    int is_win = 0;
    RequestPvpBattleActionLog command;
    int user_pvp_battle_log_id = 0;

    void ListFields(Fields& fields) override;
};

// The player's points, league and rank before and after a ranked battle.
struct ResponseNewPvPBattleResult : ResponseRootData {
    struct Data {
        int mode = 0;
        int before_point = 0;
        int after_point = 0;
        int league_change = 0;
        std::string before_league;
        std::string after_league;
        int before_rank = 0;
        int after_rank = 0;

        void ListFields(Fields& fields);
    };

    Nested<Data> pvp_battle_result;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
