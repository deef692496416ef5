#pragma once

#include "game/data/wire/ApiBase.h"

// Reporting the progress and the end of a battle.
namespace VQX {

// The client's account of a finished battle.
struct ClientBattleResultData {
    // How one of the player's units ended the battle.
    struct PartyLifeData {
        int user_card_id = 0;
        int life = 0;
        int dead_count = 0;
        int ohgi = 0;

        void ListFields(Fields& fields);
    };

    // What one enemy of a raid took.
    struct BossDamageData {
        std::string uuid;
        int damage = 0;
        int battlescoredamage = 0;
        int maxdamage = 0;
        int break_damage = 0;
        bool is_break = false;

        void ListFields(Fields& fields);
    };

    std::vector<std::string> kill_enemy_uuid_list;
    std::vector<BossDamageData> boss_damage_list;
    std::vector<PartyLifeData> party_life_list;
    int turn = 0;
    int continue_num = 0;
    std::vector<std::string> use_ohgi_ids;
    std::vector<std::string> use_support_ids;

    // Fills the record from the hub's finished battle.
    void SetData(bool isBossDamage);

    void ListFields(Fields& fields);
};

} // namespace VQX

namespace VQX::Network::HttpDefine {

// Reports the progress of a quest.
struct RequestQuestReport : RequestData {
    int status = 0;
    std::string detailid;
    bool with_battle_result = false;
    bool with_battle_data = false;
    std::int64_t user_quest_temporary_id = 0;
    ClientBattleResultData client_battle_result_data;

    void ListFields(Fields& fields) override;
};

// Stores the snapshot from which an interrupted battle goes on.
struct RequestQuestContinue : RequestData {
    std::string detailMasterId;
    std::string continue_data;

    void ListFields(Fields& fields) override;
};

// Reports the progress of a tower floor.
struct RequestTowerQuestReport : RequestData {
    int user_tower_temporary_id = 0;
    std::string towerFloorDetailMasterId;
    int status = 0;
    bool with_battle_result = false;
    bool with_battle_data = false;
    ClientBattleResultData client_battle_result_data;

    void RequestTowerQuestBattleEnemyResultData() { client_battle_result_data.SetData(false); }
    void ListFields(Fields& fields) override;
};

// Reports the progress of a raid battle.
struct RequestRaidQuestReport : RequestData {
    int user_raid_temporary_id = 0;
    int raid_status = 0;
    ClientBattleResultData raid_client_battle_result;
    int battle_result_status = 0;

    void RequestRaidQuestBattleEnemyResultData() { raid_client_battle_result.SetData(true); }
    void ListFields(Fields& fields) override;
};

} // namespace VQX::Network::HttpDefine
