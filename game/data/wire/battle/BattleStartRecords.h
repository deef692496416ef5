#pragma once

#include "game/data/master/rows/DeepStageRow.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/raid/RaidEventRecords.h"

// Starting the battle of a quest, a tower floor or a raid.
namespace VQX::Network::HttpDefine {

// Accepts a quest. `is_retry` is 1 when it is started again from its result. The party is the preset that fights,
// as the party screen left it: the client saves no normal preset, so the server learns it here.
struct RequestQuestReceived : RequestData {
    std::string quest_group_master_id;
    int select_friend_user_id = 0;
    int combat_power = 0;
    int is_retry = 0;
    Nested<RequestUpdateUserPartyData> user_party_data;

    void ListFields(Fields& fields) override;
};

// Accepts a tower floor.
struct RequestTowerBattleReceive : RequestData {
    std::string towerFloorDetailMasterId;
    int combat_power = 0;

    void ListFields(Fields& fields) override;
};

// Accepts a raid quest. The `relief_` keys name the run of another player to join, or are 0. The party is as in
// `RequestQuestReceived`.
struct RequestRaidQuestRecieved : RequestData {
    std::string raid_event_master_id;
    std::string raid_quest_master_id;
    std::string raid_consumption_rate_master_id;
    int combat_power = 0;
    int relief_user_id = 0;
    int relief_user_raid_quest_id = 0;
    Nested<RequestUpdateUserPartyData> user_party_data;

    void ListFields(Fields& fields) override;
};

// The stage of a quest's battle. A battle-start reply is read twice: for its stage and for its party.
struct ResponseQuestDetail {
    Nested<ResponseMasterDataBattleStage_Deep> quest_report;
    int return_status = 0;
    int time = 0;

    void ListFields(Fields& fields);
};

// The stage of a tower battle.
struct ResponseTowerFloorDetail {
    Nested<ResponseMasterDataBattleStage_Deep> tower_event_report;
    int return_status = 0;
    int time = 0;

    void ListFields(Fields& fields);
};

// The stage of a raid battle.
struct ResponseRaidQuestDetail {
    Nested<ResponseMasterDataBattleStage_Deep> raid_battle_data;
    int return_status = 0;
    int time = 0;

    void ListFields(Fields& fields);
};

// The stage of a test battle.
struct ResponseDebugGetBattle {
    Nested<ResponseMasterDataBattleStage_Deep> battle_data;
    int return_status = 0;
    int time = 0;

    void ListFields(Fields& fields);
};

// The party of a quest's battle.
struct ResponseQuestDetailBattle : ResponseRootData {
    using Data = ResponseBattleOrganization::Data;

    Nested<Data> quest_report;

    void ListFields(Fields& fields);
};

// The party of a tower battle.
struct ResponseTowerFloorDetailBattle : ResponseRootData {
    struct Data {
        Nested<ResponseUserPartyData_Deep> user_battle_data;
        Nested<ResponseFriendLeaderData> friend_leader_data;
        std::vector<ResponseMasterDataSkill> skill_list;
        std::vector<ResponseMasterDataSkillEffect> skill_effect_list;

        void ListFields(Fields& fields);
    };

    Nested<Data> tower_event_report;

    void ListFields(Fields& fields);
};

// The party of a raid battle, with the stamina rate and the boss's break state.
struct ResponseRaidQuestDetailBattle : ResponseRootData {
    struct Data : ResponseBattleOrganization::Data {
        Nested<ResponseMultiRaidEventData::ConsumptionRateData> raid_event_consumption_rate_data;
        int raid_break_point = 0;
        int raid_break_count = 0;
        int change_battle_limitturn = 0;
        int raid_boss_add_breakdmg = 0;

        void ListFields(Fields& fields);
    };

    Nested<Data> raid_battle_data;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
