/*
 * Builds the tree of chapters, groups and quests from a reply and answers lookups on it. The
 * sack's SetData sets off the whole build, as each level's SetData creates the records of the
 * level below. A chapter also watches the end of its key: SetData notes whether it is locked
 * already, and later calls of UpdateCheckCondition report the change through the callback.
 */
#include "game/data/records/quest/UserQuestClassificationSack.h"

#include "game/data/player/UserData.h"

namespace VQX {

void UserQuestGroupData::SetData(const ResponseQuestGroupData& row)
{
    GroupMasterID = row.quest_group_master_id;
    BelongClassMasterID = row.quest_classification_master_id;
    GroupName = row.quest_group_name;
    IsClear = row.is_clear;
    ClassProgressConditionValue = row.quest_classification_progress_condition_value;
    startDate = DateTime::ParseOrMin(row.start_date);
    endDate = DateTime::ParseOrMin(row.end_date);
    const auto& mission = row.mission_group_clear_condition;
    // The mission is optional in the row; null also drops one left from an earlier row.
    clearMissionData = mission ? UserQuestMissionData::Create(*mission) : nullptr;
    campaigns = row.campaign_boost_group_list;
    detailDataList = CreateRecords<UserQuestDetailData>(row.quest_detail_list);
}

void UserQuestGroupData::Clear()
{
    // A blank record replaces this one and so resets every field, which is why the values to keep
    // are copied into it first.
    UserQuestGroupData cleared;
    cleared.startDate = startDate;
    cleared.endDate = endDate;
    *this = std::move(cleared);
}

int UserQuestGroupData::DetailReleaseNum() const
{
    return CountOf(detailDataList, [](const UserQuestDetailData& quest) { return !quest.IsOnlyShow(); });
}

std::shared_ptr<UserQuestDetailData> UserQuestGroupData::GetDetailData_ByIndex(int index) const
{
    return ElementOrEmpty(detailDataList, index);
}

bool UserQuestGroupData::IsLockReleasedCondition() const
{
    return std::ranges::any_of(detailDataList,
                               [](const auto& quest) { return quest->IsNew() && !quest->IsOnlyShow(); });
}

void UserQuestClassificationData::SetData(const ResponseQuestClassificationData& row)
{
    ClassMasterID = row.quest_classification_master_id;
    BelongKindMasterID = row.quest_kind_master_id;
    ClassName = row.quest_classification_name;
    ButtonImageURL = row.button_image;
    OverviewURL = row.overview_url;
    AchievementConditionValue01 = row.quest_achievement_condition_value_01;
    AchievementConditionValue02 = row.quest_achievement_condition_value_02;
    AchievementConditionValue03 = row.quest_achievement_condition_value_03;
    RemunerationMasterId01 = row.quest_remuneration_master_id_01;
    RemunerationMasterId02 = row.quest_remuneration_master_id_02;
    RemunerationMasterId03 = row.quest_remuneration_master_id_03;
    ConditionMasterID = row.quest_condition_classification_master_id;
    ProgressConditionValue = row.quest_classification_progress_condition_value;
    IsShowOpen = row.quest_classification_is_show_open != 0;
    ConditionItemMasterID = row.quest_classification_condition_item_master_id;
    ConditionItemNum = row.quest_classification_condition_item_num;
    ConditionItemMinute = row.quest_classification_condition_item_minute;
    CharacterMasterID = row.character_master_id;
    keyEndDate = DateTime::ParseOrMin(row.user_key_end_date);
    groupDataList = CreateRecords<UserQuestGroupData>(row.quest_group_list);
    // Has to follow the key's fields, since the check reads ConditionItemMasterID and keyEndDate.
    // A chapter that arrives locked starts with true, so UpdateCheckCondition stays silent for it.
    isBeforeLockItemCondition = IsLockItemCondition();
}

void UserQuestClassificationData::Clear()
{
    UserQuestClassificationData cleared;
    cleared.keyEndDate = keyEndDate;
    cleared.callbackCheckConditionEvent = callbackCheckConditionEvent;
    *this = std::move(cleared);
}

std::shared_ptr<UserQuestGroupData> UserQuestClassificationData::GetGroupData_ByIndex(int index) const
{
    return ElementOrEmpty(groupDataList, index);
}

bool UserQuestClassificationData::IsLockReleasedCondition() const
{
    return std::ranges::any_of(groupDataList, &UserQuestGroupData::IsLockReleasedCondition);
}

bool UserQuestClassificationData::IsLockItemCondition() const
{
    // The comparison is strict, so the chapter is still open at the exact moment of keyEndDate.
    return IsSetConditionItem() && keyEndDate < GameManager::GetUserData().LocalNowTime();
}

void UserQuestClassificationData::UpdateCheckCondition()
{
    // Passes only on the step from open to locked. With a key that ends at 12:00:00, a call at
    // 12:00:00 returns here, the first later call goes on, and those after it return because of
    // the flag.
    if (isBeforeLockItemCondition || !IsLockItemCondition())
        return;

    // Set before the callback, so that a call of this method from inside it does not report again.
    // It is set without a callback too, so one registered after the end is not told.
    isBeforeLockItemCondition = true;
    if (callbackCheckConditionEvent)
        callbackCheckConditionEvent(*this, ECheckConditionEventType::EndKeyItemDate);
}

void UserQuestClassificationData::SetCallbackCheckConditionEvent(DelegateCheckConditionEvent callback)
{
    callbackCheckConditionEvent = std::move(callback);
}

void UserQuestClassificationSack::SetData(const ResponseQuestClassificationListData& reply)
{
    // New records replace the old list, so a callback set on an earlier chapter does not carry
    // over and has to be set again.
    dataList = CreateRecords<UserQuestClassificationData>(reply.quest_classification_list);
}

std::shared_ptr<UserQuestClassificationData> UserQuestClassificationSack::GetClassData_ByIndex(int index) const
{
    return ElementOrEmpty(dataList, index);
}

std::shared_ptr<UserQuestDetailData>
UserQuestClassificationSack::GetDetailData_ByMasterID(const std::string& detailMasterID) const
{
    for (const auto& chapter : dataList) {
        for (const auto& group : chapter->GroupDataList()) {
            // The search goes in list order and stops at the first hit, so an ID that occurs in
            // two groups gives the earlier group's quest.
            if (auto quest = FindRecord(group->DetailDataList(), &UserQuestDetailData::DetailMasterID, detailMasterID))
                return quest;
        }
    }
    return nullptr;
}

UserQuestClassificationSack::GroupTagStatus UserQuestClassificationSack::GetGroupTagStatus(int classIndex,
                                                                                           int groupIndex) const
{
    const auto chapter = GetClassData_ByIndex(classIndex);
    const auto group = chapter ? chapter->GetGroupData_ByIndex(groupIndex) : nullptr;
    // A null chapter or group gives Close, which equals NoData, so callers cannot tell a missing
    // group from an empty one.
    return group && group->DetailDataNum() > 0 ? GroupTagStatus::Open : GroupTagStatus::Close;
}

} // namespace VQX
