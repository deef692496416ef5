/*
 * Copies a run's script ids, stage, progress and end-of-run target from a server reply or a tower
 * floor record into one flat record. Each public method clears the record first and then writes
 * only what its source supplies, so nothing of the previous run stays beside the new one. The two
 * restart methods share a template for the detail fields that both replies name alike.
 */
#include "game/data/records/quest/UserQuestTemporaryData.h"

#include "game/data/master/tables/Quest.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/quests/ResumeRecords.h"

namespace VQX {

// Works for any row type with these field names, so it must not touch fields that only one reply
// has. Those, such as the group id, are left to the callers.
template <class Row>
void UserQuestTemporaryData::SetResumedDetail(const Row& detail)
{
    BeforeBattleAdventureScriptID = detail.before_battle_script_id;
    AfterBattleAdventureScriptID = detail.after_battle_script_id;
    IsWithoutBattle = detail.without_battle != 0;
    BattleStageID = detail.battle_stage_master_id;
    QuestEndAfterValue = detail.quest_end_after_value;
    WithoutBattleResult = detail.without_battle_result;
    WithoutFriendSelect = detail.without_friend_select;
}

void UserQuestTemporaryData::SetRestartQuest(const ResponseRestartQuestData& restart)
{
    Clear();
    SetResumedDetail(*restart.quest_detail_data);
    QuestDetailID = restart.quest_detail_master_id;
    QuestGroupID = restart.quest_detail_data->quest_group_master_id;
    Progress = static_cast<GameDefine::EQuestProgressStatus>(restart.status);
    ClearStatus = static_cast<GameDefine::EQuestClearStatus>(restart.clear_status);
    QuestEndAfterType = GameDefine::ConvQuestEndAfterTypeFromStr(restart.quest_detail_data->quest_end_after_type);
    ContinueData = restart.continue_data;
    UserQuestTemporaryId = restart.user_quest_temporary_id;
    // The tower methods do not set this, so code shared with towers has to cope with an empty
    // `DetailMasterData()`.
    detailData = MASTER_DATA_QUEST_DETAIL::Create(restart.quest_detail_data);
}

void UserQuestTemporaryData::SetRestartTower(const ResponseRestartTowerQuestData& restart)
{
    Clear();
    SetResumedDetail(*restart.battle_data->quest_detail_data);
    QuestDetailID = restart.tower_floor_detail_master_id;
    Progress = static_cast<GameDefine::EQuestProgressStatus>(restart.status);
    // Fixed here rather than read from the reply, while `QuestEndAfterValue` still comes from the
    // detail row.
    QuestEndAfterType = GameDefine::EQuestEndAfterType::Quest;
    ContinueData = restart.continue_data;
    UserQuestTemporaryId = restart.user_tower_temporary_id;
}

// Reads a floor record instead of a reply. The end-of-run type and value, the friend flag and the
// battle snapshot are not written, so they stay as `Clear()` leaves them.
void UserQuestTemporaryData::SetRecieveTower(const UserTowerFloorData& floor, int temporaryId)
{
    Clear();
    const UserQuestDetailData& detail = *floor.QuestDetailData();
    QuestDetailID = detail.DetailMasterID();
    Progress = floor.ProgStatus();
    BeforeBattleAdventureScriptID = detail.BeforeBattleScriptID();
    AfterBattleAdventureScriptID = detail.AfterBattleScriptID();
    IsWithoutBattle = detail.IsWithoutBattle();
    BattleStageID = detail.BattleStageMasterID();
    WithoutBattleResult = detail.WithoutBattleResult();
    UserQuestTemporaryId = temporaryId;
}

} // namespace VQX
