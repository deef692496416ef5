/*
 * Builds a raid quest record from its wire row and derives from it what state the quest is in and
 * which times apply. `SetData` stores the definition, then the running raid, the enemies and the
 * rewards. The state checks combine those parts with the category that the caller passed in, so
 * the same row can answer differently in another list. `UserMultiRaidQuestDetailData` wraps one
 * such record together with the ranking of its participants.
 */
#include "game/data/records/raid/UserMultiRaidQuestData.h"

#include "game/data/player/UserData.h"
#include "game/data/records/raid/ConvertRows.h"

namespace VQX {

void UserMultiRaidQuestData::UserRaidQuestData::SetData(const ResponseMultiRaidQuestData::UserRaidQuestData& row)
{
    userRaidQuestId = row.user_raid_quest_id;
    userId = row.user_id;
    raidEventMasterId = row.raid_event_master_id;
    raidQuestMasterId = row.raid_quest_master_id;
    raidLevel = row.raid_level;
    raidStatus = row.raid_status;
    raidParticipantNum = row.raid_participant_num;
    raidParticipantMax = row.max_raid_participant_num;
    userName = row.user_name;
    raidSessionStartDate = DateTime::ParseOrMin(row.raid_session_start_date);
    raidSessionEndDate = DateTime::ParseOrMin(row.raid_session_end_date);

    // The loop below appends, so without this a refilled record would still hold the times of the
    // earlier row.
    requestTargetNextTimeList.clear();
    for (const auto& next : row.raid_request_target_next_time_list) {
        requestTargetNextTimeList.push_back({static_cast<RequestRaidRelief::Target>(next.raid_request_target_type),
                                             DateTime::ParseOrMin(next.raid_request_next_time)});
    }
}

UserMultiRaidQuestData::RaidEnemyListData::RaidEnemyListData(const ResponseMultiRaidQuestData::RaidEnemyListData& row)
{
    userRaidQuestEnemyId = row.user_raid_quest_enemy_id;
    userId = row.user_id;
    userRaidQuestId = row.user_raid_quest_id;
    uuid = row.uuid;
    isBoss = row.is_boss != 0;
    life = row.life;
    breakPoint = row.break_point;
    breakCount = row.break_count;
    isBreak = row.is_break != 0;
    breakStartDate = DateTime::ParseOrMin(row.break_start_date);
    breakEndDate = DateTime::ParseOrMin(row.break_end_date);
}

// The three reward rows name their id and range differently but share the mail fields. Each public
// constructor passes on its own id and range, and this one reads the rest.
template <class Row>
UserMultiRaidQuestData::RewardData::RewardData(std::string masterId, int start, int end, const Row& row)
    : rewardMasterId(std::move(masterId)), startVal(start), endVal(end), mailAttachmentType(row.mail_attachment_type),
      mailAttachmentContent(row.mail_attachment_content), mailAttachmentOption(row.mail_attachment_option),
      mailAttachmentNum(row.mail_attachment_num)
{}

// The range here is of ranking places; in the two constructors below it is of raid levels.
UserMultiRaidQuestData::RewardData::RewardData(const ResponseMultiRaidRankingRewardData& row)
    : RewardData(row.raid_ranking_reward_quest_master_id, row.start_ranking, row.end_ranking, row)
{}

UserMultiRaidQuestData::RewardData::RewardData(const ResponseMultiRaidGuestRewardData& row)
    : RewardData(row.raid_level_reward_quest_guest_master_id, row.start_level, row.end_level, row)
{}

UserMultiRaidQuestData::RewardData::RewardData(const ResponseMultiRaidHostRewardData& row)
    : RewardData(row.raid_level_reward_quest_host_master_id, row.start_level, row.end_level, row)
{}

// The list is taken by value, so the erasing leaves the caller's list whole. With ranges 1 to 3
// and 4 to 10, rank 4 keeps only the second and rank 11 leaves nothing. Where ranges overlap, all
// that match are kept.
UserMultiRaidQuestData::RewardList UserMultiRaidQuestData::GetRewardForRank(RewardList rewards, int rank)
{
    std::erase_if(rewards, [&](const RewardData& reward) { return rank < reward.startVal || rank > reward.endVal; });
    return rewards;
}

void UserMultiRaidQuestData::SetData(const ResponseMultiRaidQuestData& row, EMultiRaidCategory category)
{
    definition = row;
    specialAttackTypes = ParseSpecialAttackTypes(row.raid_special_attack_type);
    // A new object for each fill, so code that still holds the earlier `QuestDetailData()` keeps
    // the earlier details.
    userQuestDetailData = std::make_shared<UserQuestDetailData>();
    userQuestDetailData->SetData_Raid(row);

    // `IsQuestClear()`, `IsBreak()` and `IsShowQuestPeriodTime()` depend on this, so a wrong
    // category changes their answers even when the row is right.
    categoryType = category;
    raidClearStatus = static_cast<GameDefine::EQuestClearStatus>(row.raid_clear_status);
    isUseItem = row.is_use_item;
    isShowOnly = row.is_show_only;
    conditionRaidQuestEndDate = DateTime::ParseOrMin(row.condition_raid_quest_end_date);

    raidLevel = row.raid_level;
    raid.SetData(*row.user_raid_quest_data);
    // Without a raid in the row the previous id stays, including one given through
    // `SetUserQuestID`. The id is read from `raid`, which therefore has to be filled first.
    if (row.user_raid_quest_data)
        userQuestID = raid.userRaidQuestId;
    userRaidReliefData = *row.user_raid_relief_data;
    SetEnemies(row);
    SetRewards(row);
}

void UserMultiRaidQuestData::SetEnemies(const ResponseMultiRaidQuestData& row)
{
    enemyAggregateData = *row.enemy_aggregate_data;
    userRaidEnemyList = ConvertRows<RaidEnemyListData>(row.user_raid_enemy_list);
    // Searches the list built just above, so the order matters. The first boss is copied, not
    // referenced, and is reset to none when the new row has no boss, which makes `IsBreak()`
    // false.
    const auto found = std::ranges::find_if(userRaidEnemyList, &RaidEnemyListData::isBoss);
    boss = found == userRaidEnemyList.end() ? std::nullopt : std::optional(*found);
}

void UserMultiRaidQuestData::SetRewards(const ResponseMultiRaidQuestData& row)
{
    // Replaced even when the row has no first reward; otherwise a refilled record would go on
    // showing the reward of the earlier row.
    firstRewardData = std::make_shared<UserRewardData>();
    if (row.raid_quest_first_reward_data)
        firstRewardData->SetData(*row.raid_quest_first_reward_data);
    rankingRewardList = ConvertRows<RewardData>(row.raid_ranking_reward_quest_list);
    guestRewardList = ConvertRows<RewardData>(row.raid_level_reward_quest_guest_list);
    hostRewardList = ConvertRows<RewardData>(row.raid_level_reward_quest_host_list);
}

void UserMultiRaidQuestData::Clear()
{
    categoryType = EMultiRaidCategory::None;
    specialAttackTypes = SpecialAttackTypes();
}

// The first reward is not copied and remains the one from this record's own row.
void UserMultiRaidQuestData::CopyRewardLists(const UserMultiRaidQuestData& source)
{
    rankingRewardList = source.rankingRewardList;
    guestRewardList = source.guestRewardList;
    hostRewardList = source.hostRewardList;
}

std::string UserMultiRaidQuestData::DivisionID() const
{
    // Raid 12 hosted by user 345 on quest "q7" gives "12_345_q7". The event's lookups compare this
    // whole string, so a change of format must reach every place that stores or builds such ids.
    return fmt::format("{}_{}_{}", raid.userRaidQuestId, raid.userId, RaidQuestMasterId());
}

const std::string& UserMultiRaidQuestData::RaidQuestOpenConditionExplainText() const
{
    return definition.raid_quest_open_condition_explain_text;
}

EMultiRaidQuestKind UserMultiRaidQuestData::RaidQuestKindType() const
{
    return static_cast<EMultiRaidQuestKind>(definition.raid_quest_kind_type);
}

GameDefine::EAttributeType UserMultiRaidQuestData::QuestAttribute() const
{
    const auto& enemies = userQuestDetailData->battleData.AttributeDataList();
    // The check is needed because `front()` on an empty list is undefined.
    return enemies.empty() ? GameDefine::EAttributeType::Invalid : enemies.front().Attribute();
}

bool UserMultiRaidQuestData::IsNewQuest() const
{
    // A quest that still needs its key does not count as new. It can become new once
    // `SetIsUseItem(true)` is called.
    return raidClearStatus == GameDefine::EQuestClearStatus::New && !isShowOnly && !IsItemCondition();
}

bool UserMultiRaidQuestData::IsRaidStatusBossAlive() const
{
    return raid.raidStatus == static_cast<int>(GameDefine::EQuestProgressStatus::RaidBossAlive);
}

DateTime UserMultiRaidQuestData::ReliefLimitTime() const
{
    const auto& times = raid.requestTargetNextTimeList;
    // Entries are taken by position, not by target type. The later time is the answer because help
    // must be available from both: 10:05 and 10:20 give 10:20.
    return std::max(ElementOrEmpty(times, 0).raidRequestNextTime, ElementOrEmpty(times, 1).raidRequestNextTime);
}

DateTime UserMultiRaidQuestData::SessionEndTime() const
{
    // Whichever runs out first counts while the period is shown: with a session to 15:00 and a
    // period to 14:30, the result at 14:00 is 14:30. For an emergency quest both are the same
    // date.
    return IsShowQuestPeriodTime() ? std::min(QuestPeriodTime(), raid.raidSessionEndDate) : raid.raidSessionEndDate;
}

bool UserMultiRaidQuestData::IsShowQuestPeriodTime() const
{
    // Comes before the emergency check, so a finished emergency quest shows no period. Only the
    // plain `Quest` kind is ruled out, not `QuestZan` and the kinds after it.
    if (IsInCompleteList() || RaidQuestKindType() == EMultiRaidQuestKind::Quest)
        return false;
    // Other quests show the period only while its end lies ahead, so the answer changes as the
    // clock passes it.
    return IsEmergency() || QuestPeriodTime() > GameManager::GetUserData().LocalNowTime();
}

void UserMultiRaidQuestDetailData::SetData(const ResponseMultiRaidQuestDetail& reply, EMultiRaidCategory category)
{
    rankingDataList = reply.raid_user_quest_ranking;
    // An existing quest is refilled in place. If it came from `SetQuestData`, everyone who shares
    // that record sees the new details, and its category becomes the one passed here.
    if (!questData)
        questData = std::make_shared<UserMultiRaidQuestData>();
    questData->SetData(ElementOrEmpty(reply.raid_quest_data, 0), category);
}

} // namespace VQX
