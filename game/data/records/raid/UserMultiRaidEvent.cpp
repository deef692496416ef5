/*
 * Holds the state of the current raid event and answers lookups on it. A reply passes through
 * `SetData`, which updates the settings and the player's standing and then has `SetQuests` rebuild
 * the quest lists by category. The lookups read those lists, so what they find changes with each
 * reply. Time checks use the player's local time from `GameManager`.
 */
#include "game/data/records/raid/UserMultiRaidEvent.h"

#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"

namespace VQX {

void UserMultiRaidEvent::SetData(const ResponseMultiRaidEvent& reply)
{
    const ResponseMultiRaidEventList event = ElementOrEmpty(reply.raid_event_list, 0);
    // The settings object is made once and then refilled, so holders of `CurrentEventData()` see
    // later updates. A reply without settings or points leaves the earlier ones in place, unlike
    // the lists below, which are replaced each time.
    if (!eventData)
        eventData = std::make_shared<UserMultiRaidEventData>();
    if (event.raid_event_data)
        eventData->SetData(*event.raid_event_data);
    if (event.user_event_point_data)
        userEventPointData = *event.user_event_point_data;
    raidBattleData = *event.user_raid_quest_kind_ranking_data;
    noticeData = *reply.user_notice_count;
    userFriendIdList = reply.user_friend_id_list;
    campaignBoost.SetData(event.campaign_boost_list);
    campaignBoostGroup.SetData(event.campaign_boost_group_list);
    SetQuests(event);

    UserData& player = GameManager::GetUserData();
    if (reply.user_stamina_raid)
        player.RaidStaminaData().RefreshFromServer(*reply.user_stamina_raid, player.LocalNowTime());
}

void UserMultiRaidEvent::SetQuests(const ResponseMultiRaidEventList& event)
{
    const auto fill = [this](CategoryType category, const std::vector<ResponseMultiRaidQuestData>& rows) {
        // Assigning a new list drops the records of the previous reply. The category is passed
        // along because the quest record takes it from the caller and not from the row.
        questLists[category] = CreateRecords<UserMultiRaidQuestData>(rows, category);
    };
    fill(CategoryType::Normal, event.normal);
    fill(CategoryType::Reliefed, event.reliefed);
    fill(CategoryType::Complete, event.complete);
    fill(CategoryType::Story, event.story);

    // Counted on the reply, before the cut: 25 finished quests set the flag and leave the first
    // 20, while exactly 20 leave it unset. Resizing only in the first case means that the list can
    // shrink but never be padded.
    isQuestCompleteListOver = CountOf(event.complete) > QuestCompleteShowListMax;
    if (isQuestCompleteListOver)
        questLists[CategoryType::Complete].resize(QuestCompleteShowListMax);
}

bool UserMultiRaidEvent::IsInEventSession() const
{
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    // `IsEmpty()` must come first, as it also covers an `eventData` that is still null. Both
    // comparisons are strict, so the exact start and end moments are outside the session.
    return !IsEmpty() && eventData->RaidEventStartData() < now && now < eventData->RaidEventEndData();
}

bool UserMultiRaidEvent::IsFriendId(int userId) const
{
    return std::ranges::find(userFriendIdList, userId) != userFriendIdList.end();
}

RecordList<UserMultiRaidQuestData> UserMultiRaidEvent::GetQuestListAtCategory(CategoryType category) const
{
    // Uses `find` because `operator[]` would insert a missing category and cannot be called on a
    // const map.
    const auto found = questLists.find(category);
    return found == questLists.end() ? RecordList<UserMultiRaidQuestData>{} : found->second;
}

std::shared_ptr<UserMultiRaidQuestData>
UserMultiRaidEvent::GetRaidQuestDataForDivisionID(const std::string& divisionId) const
{
    // The map is ordered by enum value, so a quest listed under both Normal and Complete is
    // returned from Normal. Finished quests beyond the kept limit are not found.
    for (const auto& [category, quests] : questLists) {
        if (auto quest = FindRecord(quests, &UserMultiRaidQuestData::DivisionID, divisionId))
            return quest;
    }
    return nullptr;
}

std::shared_ptr<UserMultiRaidQuestData>
UserMultiRaidEvent::GetRaidQuestDataForUserID(CategoryType category, const std::string& divisionId) const
{
    return FindRecord(GetQuestListAtCategory(category), &UserMultiRaidQuestData::DivisionID, divisionId);
}

std::shared_ptr<UserMultiRaidQuestData> UserMultiRaidEvent::GetFirstStoryData() const
{
    // An event may name no story. Without the check for an empty id, the search could match a
    // quest whose own id is empty.
    if (!eventData || eventData->RaidTopPlayedAdvId().empty())
        return nullptr;
    return FindRecord(GetQuestListAtCategory(CategoryType::Story), &UserMultiRaidQuestData::RaidQuestMasterId,
                      eventData->RaidTopPlayedAdvId());
}

bool UserMultiRaidEvent::IsFirstStoryPlay() const
{
    const auto story = GetFirstStoryData();
    // True also when there is no story to play, so false means that one exists and is still to be
    // played.
    return !story || story->IsQuestClear();
}

} // namespace VQX
