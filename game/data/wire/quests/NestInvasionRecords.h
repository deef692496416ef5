#pragma once

#include "game/data/wire/ApiBase.h"
#include "game/data/wire/battle/BattleResultRecords.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/player/ProfileRecords.h"

// The nest invasion: its quests, maps and boss results.
namespace VQX {

// The definition of the nest-invasion quest of that run.
struct ResponseNestInvasionReversionMasterData {
    std::string nest_invasion_quest_master_id;
    std::string nest_invasion_quest_name;
    int without_continue = 0;
    int map_death_on = 0;
    std::string item_master_id;
    int item_num = 0;
    int mode_type = 0;
    int exp = 0;
    int game_money = 0;
    std::string nest_invasion_struct_master_id;
    std::string survival_minute;
    int aggregate_minute = 0;
    std::string background_master_id;
    std::string clear_master_id;
    std::string discover_master_id;
    std::string nest_invasion_ranking_reward_master_id;
    std::string nest_invasion_background_master_id;
    int stamina_kind = 0;
    int consumption_stamina = 0;
    std::string nest_invasion_quest_comment;
    std::string normal_battle_bgm_master_id;
    std::string boss_battle_bgm_master_id;
    std::string background_bgm_master_id;
    std::string start_date;
    std::string end_date;
    std::array<std::string, 6> special_attack_type;

    void ListFields(Fields& fields);
};

// One panel (square) of the map.
struct ResponseNestInvasionPanelData {
    bool discover = false;
    bool processed = false;
    int star = 0;
    std::string battle_party_master_id;
    std::string mission_reward_master_id;
    std::string type;

    void ListFields(Fields& fields);
};

// The life and special-move gauge of one party member.
struct ResponseNestInvasionUnitData {
    int user_card_id = 0;
    int life = 0;
    int ohgi = 0;

    void ListFields(Fields& fields);
};

// One treasure picked up in the run.
struct ResponseNestInvasionPossessionTreatureItemData {
    std::string mission_reward_master_id;
    std::string mail_attachment_type;
    std::string mail_attachment_content;
    std::string mail_attachment_option;
    int mail_attachment_num = 0;

    void ListFields(Fields& fields);
};

// One battle item held in the run.
struct ResponseNestInvasionPossessionBattleItemData {
    std::string item_master_id;
    int num = 0;

    void ListFields(Fields& fields);
};

// The state of the run's map.
struct ResponseNestInvasionMapData {
    int arrangement_key_num = 0;
    std::vector<ResponseNestInvasionPanelData> panel_list;
    std::vector<ResponseNestInvasionUnitData> character_life;
    std::vector<ResponseNestInvasionPossessionTreatureItemData> possession_attachment_list;
    std::vector<ResponseNestInvasionPossessionBattleItemData> battle_possession_list;
    Nested<ResponseUserPartyData_Deep> user_battle_data;
    int map_width = 0;
    int map_height = 0;
    int now_x = 0;
    int now_y = 0;
    int key_num = 0;
    int user_nest_invasion_map_id = 0;
    std::string nest_invasion_quest_name;
    std::string nest_invasion_background_master_id;
    std::string normal_battle_bgm_master_id;
    std::string boss_battle_bgm_master_id;
    std::string background_bgm_master_id;

    void ListFields(Fields& fields);
};

// Holds the records of the result of a nest boss battle.
struct ResponseNestInvasionBattleBossResultData {
    // One drop.
    using DropData = HttpDefine::ResponseQuestBattleResult::DropItem;

    // The count of a dropped item after the battle.
    struct DropItemPossessionData {
        int user_id = 0;
        int user_nest_invasion_map_id = 0;
        std::string mail_attachment_type;
        std::string mail_attachment_content;
        std::string mail_attachment_option;
        std::string mail_attachment_num;

        void ListFields(Fields& fields);
    };

    // The player's rank before or after.
    using UserRankData = HttpDefine::ResponseQuestBattleResult::UserData;

    // One rank row.
    struct MasterRankData : HttpDefine::ResponseQuestBattleResult::MasterRankData {
        int max_stamina = 0;
        int max_friend = 0;

        void ListFields(Fields& fields);
    };

    // The result of a nest boss battle as the result screen keeps it.
    struct Data {
        bool is_relief_end = false;
        std::vector<DropData> drop_item_list;
        int drop_game_money = 0;
        std::vector<DropItemPossessionData> drop_possession_attachment_list;
        std::vector<DropItemPossessionData> drop_battle_possession_list;
        Nested<HttpDefine::ResponseQuestBattleResult::FormationData> old_user_formation;
        Nested<HttpDefine::ResponseQuestBattleResult::FormationData> new_user_formation;
        Nested<UserRankData> old_user_rank;
        Nested<UserRankData> new_user_rank;
        std::vector<MasterRankData> rank_master_list;
        int my_total_boss_damage = 0;
        std::vector<HttpDefine::FriendlyRateResultData> quest_friendly_rate_result_list;

        void ListFields(Fields& fields);
    };
};

} // namespace VQX
