/*
 * Describes anything playable in one shape, whichever kind of reply it came from, with its
 * missions, enemy summary and sudden-quest timing. One of the SetData methods fills the record,
 * and the small queries then work from the stored fields on each call, so no derived value has to
 * be refreshed. Full completion joins two sources: the status given by the reply and the progress
 * of each mission.
 */
#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/RecordCounts.h"
#include "game/data/records/quest/SpecialAttackTypes.h"
#include "game/data/wire/quests/QuestRecords.h"

namespace VQX {

// Declarations are enough for the reference parameters below; the .cpp includes the headers with
// the full types.
struct ResponseMultiRaidQuestData;
struct ResponseUserTowerFloorData;

// A goal of a quest or of a quest group, and how far the player has come.
class UserQuestMissionData : public PlayerRecord<UserQuestMissionData> {
public:
    static bool IsNullOrNotMission(const std::shared_ptr<const UserQuestMissionData>& mission)
    {
        // The pointer is tested first, so a missing mission and one whose ID is 0 are treated
        // alike.
        return !mission || !mission->IsSetMission();
    }

    void SetData(const ResponseQuestMissionData& row);

    bool IsSetMission() const { return UserMissionID() != 0; }
    // Going past the goal counts too: 5 of 3 is complete. So is 0 of 0, which is why a blank
    // mission has to be told apart with IsSetMission.
    bool IsComplete() const { return NowNum() >= CompNum(); }
    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    PlayerInt UserMissionID;
    PlayerText MissionName;
    PlayerInt CompNum;
    PlayerInt NowNum;
    PlayerText ConditionParent;
    PlayerText ConditionChild;
    PlayerText ConditionParam;

private:
    // Starts as a blank object, so RewardData does not give null before SetData has run.
    std::shared_ptr<UserRewardData> rewardData = std::make_shared<UserRewardData>();
};

// Anything that can be played: a quest, a tower floor or a raid quest. A clone shares the missions and the reward.
class UserQuestDetailData : public PlayerRecord<UserQuestDetailData> {
public:
    // A summary of the enemies.
    class BattleData : public PlayerRecord<BattleData> {
    public:
        // How many enemies have an attribute.
        struct AttributeData {
            PlayerValue<GameDefine::EAttributeType> Attribute;
            PlayerInt Count;
        };

        void SetData(const ResponseQuestDetailData::EnemyAggregateData& row);

        const std::vector<AttributeData>& AttributeDataList() const { return attributeDataList; }
        int GetAttibuteCount(GameDefine::EAttributeType type) const;

        PlayerInt CombatPower;

    private:
        std::vector<AttributeData> attributeDataList;
    };

    // The timing of a quest that appears suddenly. Empty for any other.
    class SuddenQuestData : public PlayerRecord<SuddenQuestData> {
    public:
        // The ID, the continuous flag and the loop flag come from `detail`; only the closing time
        // comes from `state`.
        void SetData(const ResponseQuestDetailData::QuestSuddenQuestDetailData& detail,
                     const ResponseQuestDetailData::UserQuestSuddenData& state);

        bool IsEmpty() const { return QuestSuddenDetailMasterID().empty(); }

        PlayerText QuestSuddenDetailMasterID;
        PlayerDate CloseDateTime;
        PlayerFlag IsContinuous;
        PlayerFlag IsLoop;
    };

    void SetData(const ResponseQuestDetailData& row);
    void SetData(const ResponseUserTowerFloorData& row);
    void SetData_Raid(const ResponseMultiRaidQuestData& row);

    // Leaves `IsWithoutRetry`, `IsWithoutContinue` and `QuestOpenConditionText` as they are.
    void Clear();

    bool IsExistBeforeBattleAdventure() const { return !BeforeBattleScriptID().empty(); }
    bool IsExistAfterBattleAdventure() const { return !AfterBattleScriptID().empty(); }
    bool IsExistUseItem() const { return !QuestUseItemID().empty(); }
    // MinValue stands for having no end date.
    bool IsSetEndDate() const { return QuestEndDate() > DateTime::MinValue(); }
    bool IsClear() const { return Status() == GameDefine::EQuestClearStatus::Clear; }
    bool IsNew() const { return Status() == GameDefine::EQuestClearStatus::New; }
    bool IsClearAll() const { return IsClear() && IsMissionComplete(); }

    int MissionNum() const { return CountOf(missionDataList); }
    int MissionCompleteNum() const { return CountOf(missionDataList, &UserQuestMissionData::IsComplete); }
    // With 2 of 3 missions complete this is false. With no missions 0 equals 0, so it is true and
    // IsClearAll depends on the status alone.
    bool IsMissionComplete() const { return MissionCompleteNum() == MissionNum(); }
    std::shared_ptr<UserQuestMissionData> GetMissionData_ByIndex(int index) const;

    int GetSpecialAttackType(int index) const { return specialAttackTypes(index); }
    const SuddenQuestData& SuddenData() const { return suddenData; }
    // None for a raid quest.
    const std::shared_ptr<UserRewardData>& ClearRewardData() const { return clearRewardData; }

    // Holds the ID of a quest, a tower floor or a raid quest, depending on which method filled the
    // record; the record itself does not store which.
    PlayerText DetailMasterID;
    // The tower layer for a floor; blank for a raid quest.
    PlayerText GroupMasterID;
    PlayerText DetailName;
    PlayerFlag IsWithoutBattle;
    // For a tower floor this is the cost in training points, not stamina.
    PlayerInt ConsumptionStamina;
    PlayerInt GetPlayerExp;
    PlayerText BeforeBattleScriptID;
    PlayerText AfterBattleScriptID;
    PlayerText MissionSetMasterID;
    PlayerText ClassProgressSetMasterID;
    PlayerInt ClassProgressSetValue;
    PlayerInt ClassProgressConditionValue;
    PlayerText BattleStageMasterID;
    // For a raid quest, the ID of the first reward; it is set although ClearRewardData is null
    // there.
    PlayerText RewardMasterID;
    PlayerFlag IsShowOpne;
    PlayerFlag IsOnlyShow; // listed, but not playable yet
    PlayerText QuestUseItemID;
    PlayerInt QuestUseItemNum;
    PlayerText QuestShowConditionMasterID;
    PlayerText OpenConditionMasterID;
    PlayerValue<GameDefine::EQuestClearStatus> Status;
    PlayerInt WithoutBattleResult;
    PlayerFlag IsWithoutFriendSelect;
    PlayerFlag IsWithoutRetry;
    PlayerFlag IsWithoutContinue;
    PlayerInt WaveNum;
    PlayerText SpecialMention;
    PlayerText QuestOpenConditionText;
    PlayerDate QuestEndDate;
    BattleData battleData;

private:
    // Defined in the .cpp, which is enough because it is private and used only by the SetData
    // overloads there.
    template <class Row>
    void SetQuestOrFloorValues(const Row& row);

    SpecialAttackTypes specialAttackTypes;
    // The quest and tower versions of SetData fill this object in place, so it has to be non-null
    // by then; Clear sees to that with a new one.
    std::shared_ptr<UserRewardData> clearRewardData = std::make_shared<UserRewardData>();
    // Replaced as a whole by each quest or floor row, so a clone made earlier keeps its old list.
    RecordList<UserQuestMissionData> missionDataList;
    // Held by value, so a clone has its own. Only a quest row fills it; for floors and raids it
    // stays empty.
    SuddenQuestData suddenData;
};

} // namespace VQX
