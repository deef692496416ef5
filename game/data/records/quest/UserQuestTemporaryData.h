#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/data/player/PlayerRecord.h"

namespace VQX {

struct ResponseRecieveRaidQuestDetailData;

// The quest, tower floor or raid that is being played, and how far it has come. The story and the battle read from it
// what to play and where to go next. There is one: `UserData::SelectQuestTemp`.
class UserQuestTemporaryData : public PlayerRecord<UserQuestTemporaryData> {
public:
    // Each of these starts from the cleared state.
    void SetRestartQuest(const ResponseRestartQuestData& restart);
    void SetRestartTower(const ResponseRestartTowerQuestData& restart);
    void SetRecieveTower(const UserTowerFloorData& floor, int temporaryId);
    // A raid keeps its data in the raid records, and only its progress here.
    void SetRecieveRaid(const ResponseRecieveRaidQuestDetailData&, int) { Clear(); }

    void SetQuestDetailID(const std::string& id) { QuestDetailID = id; }
    void SetQuestGroupID(const std::string& id) { QuestGroupID = id; }
    void SetProgress(GameDefine::EQuestProgressStatus progress) { Progress = progress; }
    void SetBeforeBattleAdventureScriptID(const std::string& id) { BeforeBattleAdventureScriptID = id; }
    void SetAfterBattleAdventureScriptID(const std::string& id) { AfterBattleAdventureScriptID = id; }
    void SetIsWithoutBattle(bool isWithoutBattle) { IsWithoutBattle = isWithoutBattle; }
    void SetBattleStageID(const std::string& id) { BattleStageID = id; }
    void SetWithoutBattleResult(int flag) { WithoutBattleResult = flag; }
    void SetWithoutFriendSelect(int flag) { WithoutFriendSelect = flag; }
    void SetUserQuestTemporaryId(std::int64_t id) { UserQuestTemporaryId = id; }
    void ResetContinueData() { ContinueData = std::string(); }

    bool IsClear() const { return ClearStatus() == GameDefine::EQuestClearStatus::Clear; }
    // None unless the run is a resumed quest.
    const std::shared_ptr<MASTER_DATA_QUEST_DETAIL>& DetailMasterData() const { return detailData; }

    PlayerText QuestDetailID;
    PlayerText QuestGroupID;
    PlayerValue<GameDefine::EQuestProgressStatus> Progress = GameDefine::EQuestProgressStatus::None;
    PlayerValue<GameDefine::EQuestClearStatus> ClearStatus;
    PlayerText BeforeBattleAdventureScriptID;
    PlayerText AfterBattleAdventureScriptID;
    PlayerFlag IsWithoutBattle;
    PlayerText BattleStageID;
    PlayerValue<GameDefine::EQuestEndAfterType> QuestEndAfterType = GameDefine::EQuestEndAfterType::None;
    PlayerText QuestEndAfterValue; // the next quest's id, or a menu's name
    PlayerInt WithoutBattleResult; // not 0: the battle shows no result pages
    PlayerInt WithoutFriendSelect;
    PlayerText ContinueData; // the snapshot of an interrupted battle
    PlayerValue<std::int64_t> UserQuestTemporaryId;

private:
    template <class Row>
    void SetResumedDetail(const Row& detail);

    std::shared_ptr<MASTER_DATA_QUEST_DETAIL> detailData;
};

} // namespace VQX
