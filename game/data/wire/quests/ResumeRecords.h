#pragma once

#include "game/data/master/rows/DeepStageRow.h"
#include "game/data/master/rows/QuestRows.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/data/wire/quests/NestInvasionRecords.h"
#include "game/data/wire/quests/TowerRecords.h"

// The runs that a login can take up again.
namespace VQX {

// A quest that was interrupted and can be resumed.
struct ResponseRestartQuestData {
    int user_id = 0;
    std::string quest_detail_master_id;
    int status = 0;
    int clear_status = 0;
    Nested<ResponseMasterDataQuestDetail_Shallow> quest_detail_data;
    std::string continue_data; // the interrupted battle's snapshot
    std::int64_t user_quest_temporary_id = 0;

    void ListFields(Fields& fields);
};

// A tower floor that was interrupted and can be resumed.
struct ResponseRestartTowerQuestData {
    // The party data of the interrupted tower battle with the skills it needs.
    struct Data {
        Nested<ResponseUserPartyData_Deep> user_battle_data;
        std::vector<ResponseMasterDataSkill> skill_list;
        std::vector<ResponseMasterDataSkillEffect> skill_effect_list;

        void ListFields(Fields& fields);
    };

    int user_id = 0;
    int user_tower_temporary_id = 0;
    std::string tower_floor_detail_master_id;
    int status = 0;
    int select_friend_user_id = 0;
    int end_battle_result = 0;
    int combat_power = 0;
    int continue_num = 0;
    std::string continue_data;
    bool is_now_top = false;
    Nested<ResponseMasterDataBattleStage_Deep> battle_data;
    Nested<Data> party_data;
    Nested<ResponseUserTowerFloorData> tower_floor_detail_data;

    void ListFields(Fields& fields);
};

// A nest-invasion run that can be resumed.
struct ResponseNestInvasionReversionData {
    Nested<ResponseNestInvasionReversionMasterData> nest_invasion_data;
    Nested<ResponseNestInvasionMapData> map;
    Nested<ResponseMasterDataBattleStage_Deep> battle_party_data;
    std::string continue_data;

    void ListFields(Fields& fields);
};

} // namespace VQX
