#pragma once

#include "game/data/records/quest/UserQuestDetailData.h"

// The quests of one kind are a tree: chapters ("classifications") hold groups, and groups hold the playable quests.
namespace VQX {

using campaignData = ResponseCampaingnData;

// A section or a difficulty of a chapter.
class UserQuestGroupData : public PlayerRecord<UserQuestGroupData> {
public:
    void SetData(const ResponseQuestGroupData& row);
    // Leaves the dates as they are.
    void Clear();

    int DetailDataNum() const { return CountOf(detailDataList); }
    int DetailReleaseNum() const;
    int DetailClearAllNum() const { return CountOf(detailDataList, &UserQuestDetailData::IsClearAll); }
    std::shared_ptr<UserQuestDetailData> GetDetailData_ByIndex(int index) const;
    const RecordList<UserQuestDetailData>& DetailDataList() const { return detailDataList; }

    // Some quest has become playable and has not been played yet.
    bool IsLockReleasedCondition() const;

    // The group's own mission, if it has one. A group without one has not completed it.
    const std::shared_ptr<UserQuestMissionData>& ClearMissionData() const { return clearMissionData; }
    bool IsMissionComplete() const { return clearMissionData && clearMissionData->IsComplete(); }
    bool IsClearAll() const { return IsClear() && IsMissionComplete(); }

    const std::vector<campaignData>& campaignList() const { return campaigns; }

    PlayerText GroupMasterID;
    PlayerText BelongClassMasterID;
    PlayerText GroupName;
    PlayerFlag IsClear;
    PlayerInt ClassProgressConditionValue;
    DateTime startDate;
    DateTime endDate;

private:
    std::shared_ptr<UserQuestMissionData> clearMissionData;
    RecordList<UserQuestDetailData> detailDataList;
    std::vector<campaignData> campaigns;
};

// A chapter. Some are opened for a time by using a key item.
class UserQuestClassificationData : public PlayerRecord<UserQuestClassificationData> {
public:
    enum class ECheckConditionEventType { EndKeyItemDate };
    using DelegateCheckConditionEvent = std::function<void(UserQuestClassificationData&, ECheckConditionEventType)>;

    void SetData(const ResponseQuestClassificationData& row);
    // Leaves the key's end and the callback as they are.
    void Clear();

    int GroupDataNum() const { return CountOf(groupDataList); }
    std::shared_ptr<UserQuestGroupData> GetGroupData_ByIndex(int index) const;
    const RecordList<UserQuestGroupData>& GroupDataList() const { return groupDataList; }

    int DetailDataNum() const { return SumOf(groupDataList, &UserQuestGroupData::DetailDataNum); }
    int DetailReleaseNum() const { return SumOf(groupDataList, &UserQuestGroupData::DetailReleaseNum); }
    int DetailClearAllNum() const { return SumOf(groupDataList, &UserQuestGroupData::DetailClearAllNum); }
    bool IsLockReleasedCondition() const;
    bool IsCharacterQuest() const { return !CharacterMasterID().empty(); }

    bool IsSetConditionItem() const { return !ConditionItemMasterID().empty(); }
    // The chapter needs a key, and the last one that was used has run out.
    bool IsLockItemCondition() const;
    DateTime keyDateEnd() const { return keyEndDate; }

    // Called each frame, this tells the callback once when the key runs out.
    void UpdateCheckCondition();
    void SetCallbackCheckConditionEvent(DelegateCheckConditionEvent callback);

    PlayerText ClassMasterID;
    PlayerText BelongKindMasterID;
    PlayerText ClassName;
    PlayerText ButtonImageURL;
    PlayerText OverviewURL;
    // Three thresholds, and the reward for each.
    PlayerInt AchievementConditionValue01;
    PlayerInt AchievementConditionValue02;
    PlayerInt AchievementConditionValue03;
    PlayerText RemunerationMasterId01;
    PlayerText RemunerationMasterId02;
    PlayerText RemunerationMasterId03;
    PlayerText ConditionMasterID; // the chapter that must have come as far as `ProgressConditionValue`
    PlayerInt ProgressConditionValue;
    PlayerFlag IsShowOpen;
    PlayerText ConditionItemMasterID;
    PlayerInt ConditionItemNum;
    PlayerInt ConditionItemMinute; // how long one key opens it
    PlayerText CharacterMasterID;

private:
    RecordList<UserQuestGroupData> groupDataList;
    DateTime keyEndDate;
    bool isBeforeLockItemCondition = false;
    DelegateCheckConditionEvent callbackCheckConditionEvent;
};

// The chapters of one quest kind.
class UserQuestClassificationSack {
public:
    enum class GroupTagStatus { Open, Close, NoData = Close };

    void SetData(const ResponseQuestClassificationListData& reply);

    const RecordList<UserQuestClassificationData>& DataList() const { return dataList; }
    int DataNum() const { return CountOf(dataList); }
    std::shared_ptr<UserQuestClassificationData> GetClassData_ByIndex(int index) const;
    std::shared_ptr<UserQuestDetailData> GetDetailData_ByMasterID(const std::string& detailMasterID) const;

    // Open for a group that exists and has quests.
    GroupTagStatus GetGroupTagStatus(int classIndex, int groupIndex) const;

private:
    RecordList<UserQuestClassificationData> dataList;
};

} // namespace VQX
