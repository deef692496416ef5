#pragma once

#include "game/data/records/quest/UserQuestDetailData.h"

namespace VQX {

// A floor of the tower: a quest, and the values that only floors have.
class UserTowerFloorData : public PlayerRecord<UserTowerFloorData> {
public:
    void SetData(const ResponseUserTowerFloorData& row);
    // The copy is for a new run: it has no progress, and is not marked as the latest floor.
    void Copy(const UserTowerFloorData& source);

    void SetProgStatus(GameDefine::EQuestProgressStatus progress) { ProgStatus = progress; }
    void SetIsLateData(bool isLatest) { IsLateData = isLatest; }

    const std::shared_ptr<UserQuestDetailData>& QuestDetailData() const { return quest; }
    std::string TowerFloorMasterID() const { return quest->DetailMasterID(); }
    std::string TowerLayerMasterID() const { return quest->GroupMasterID(); }
    std::string TowerFloorDetailName() const { return quest->DetailName(); }
    int TrainingPoint() const { return quest->ConsumptionStamina(); }
    GameDefine::EQuestClearStatus Status() const { return quest->Status(); }
    const std::shared_ptr<UserRewardData>& RewardData() const { return quest->ClearRewardData(); }
    bool IsOnlyShow() const { return quest->IsOnlyShow(); }
    bool IsNew() const { return quest->IsNew(); }
    bool IsClear() const { return quest->IsClear(); }

    int MissionNum() const { return quest->MissionNum(); }
    int MissionCompleteNum() const { return quest->MissionCompleteNum(); }
    std::shared_ptr<UserQuestMissionData> GetMissionData(int index) const;
    // A floor without missions is complete once it is cleared.
    bool IsMissionComplete() const { return MissionNum() > 0 ? quest->IsMissionComplete() : IsClear(); }

    PlayerText TowerEventMasterID;
    PlayerInt FloorColorIdx;
    PlayerInt FloorStorey;
    PlayerInt UseUnitCount; // how many of each unit's uses one run takes
    PlayerInt GameMoney;
    PlayerText TowerFloorClassName;
    PlayerInt TowerFloorClassType;
    PlayerText TowerFloorTypeName;
    PlayerValue<GameDefine::EQuestProgressStatus> ProgStatus = GameDefine::EQuestProgressStatus::None;
    PlayerFlag IsLateData; // it was the highest playable floor when it was chosen

private:
    std::shared_ptr<UserQuestDetailData> quest = std::make_shared<UserQuestDetailData>();
};

} // namespace VQX
