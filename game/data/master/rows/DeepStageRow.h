#pragma once

#include "engine/base/Nested.h"
#include "game/Prelude.h"
#include "game/data/master/rows/BattleRows.h"
#include "game/data/master/rows/SkillRows.h"
#include "game/data/wire/quests/QuestRecords.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VQX {

// A whole battle as the server hands it over, with the skills and AI controls that only it uses.
struct ResponseMasterDataBattleStage_Deep : BattleStageRow {
    std::array<Nested<ResponseMasterDataBattleParty_Deep>, 5> wave_battle_party_master_id;
    std::vector<ResponseMasterDataSkill> skill_list;
    std::vector<ResponseMasterDataSkillEffect> skill_effect_list;
    std::vector<ResponseMasterDataBattleAICtl_Deep> ai_list;
    Nested<ResponseQuestDetailData> quest_detail_data;
    std::int64_t user_quest_temporary_id = 0;

    void ListFields(Fields& fields);
};

} // namespace VQX
