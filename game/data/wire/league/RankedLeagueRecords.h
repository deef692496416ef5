#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/league/LeagueRecords.h"
#include "game/data/wire/player/PartyRecords.h"

// The ranked league: the player's standing, opponents and battle history.
namespace VQX {

// A player as shown in the ranked league.
struct ResponseUserProfileNewPvEData {
    std::string league;
    int league_min_point = 0;
    int league_up_point = 0;
    std::string next_league_name;
    int point = 0;
    int rank = 0;

    void ListFields(Fields& fields);
};

// One opponent of the ranked league. Replies carry three, with the slot's number after each key.
struct ResponseUserPartyNewPvEData {
    int target_no = 0;
    Nested<PVEResponseBattleOrganization::Data> opponent_battle_gz_json_data;
    Nested<ResponseUserProfilePvEData> opponent_user_gz_json_data;

    void ListFields(Fields& fields, std::size_t slot);
};

// The player's state in the ranked league.
struct ResposneUserSack_PvETop {
    std::string pvp_master_id;
    int mode = 0;
    int reset_cost = 0;
    int reset_max = 0;
    int play_num = 0;
    int free_play_max = 0;
    int is_new = 0;
    std::string bg_img;
    std::string logo_img;
    std::string help_url;
    std::string reward_url;
    std::string start_date;
    std::string end_date;
    std::string qual_end_date;
    std::string prod_start_date;
    Nested<ResponseUserProfileNewPvEData> pvp_status;
    std::array<ResponseUserPartyNewPvEData, 3> opponents;

    void ListFields(Fields& fields);
};

// The ranked league's top data.
struct ResposneUserSack_NewPvEData : HttpDefine::ResponseRootData {
    Nested<ResposneUserSack_PvETop> pvp_top;

    void ListFields(Fields& fields);
};

// The ranked league's three opponents, and what it costs to change them.
struct ResposneUserSack_PvEEnemyTeamData {
    int reset_cost = 0;
    int reset_max = 0;
    int play_num = 0;
    int free_play_max = 0;
    std::array<ResponseUserPartyNewPvEData, 3> opponents;

    void ListFields(Fields& fields);
};

// Reply of the ranked league's opponent list reload.
struct ResposneUserSack_PvEEnemyTeamLReloadData : HttpDefine::ResponseRootData {
    Nested<ResposneUserSack_PvEEnemyTeamData> pvp_reset;

    void ListFields(Fields& fields);
};

// One card of a logged team.
struct ResponseUserNewPvEBattleResultLogCardData {
    int is_leader = 0;
    std::string card_master_id;
    int card_level = 0;

    void ListFields(Fields& fields);
};

// One team of a logged battle.
struct ResponseUserNewPvEBattleResultLogTeamData {
    int user_id = 0;
    std::string user_name;
    int user_rank = 0;
    int matching_base_combat_power = 0;
    std::string title_master_id01;
    std::string title_master_id02;
    std::vector<ResponseUserNewPvEBattleResultLogCardData> team_data;

    void ListFields(Fields& fields);
};

// One logged battle.
struct ResponseUserNewPvEBattleResultLogData {
    int battle_result_status = 0;
    std::string modified;
    Nested<ResponseUserNewPvEBattleResultLogTeamData> my_user;
    Nested<ResponseUserNewPvEBattleResultLogTeamData> target_user;

    void ListFields(Fields& fields);
};

// The log entries.
struct ResponseUserNewPvEBattleResultLogListData {
    std::vector<ResponseUserNewPvEBattleResultLogData> battle_attack_result_list;
    std::vector<ResponseUserNewPvEBattleResultLogData> battle_defense_result_list;

    void ListFields(Fields& fields);
};

// The ranked league's battle log.
struct ResponseUserNewPvEBattleResultLog : HttpDefine::ResponseRootData {
    Nested<ResponseUserNewPvEBattleResultLogListData> pvp_battle_history;

    void ListFields(Fields& fields);
};

} // namespace VQX
