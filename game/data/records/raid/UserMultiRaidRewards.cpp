/*
 * Turns two raid replies into records: rewards waiting from finished raids, and the steps of the
 * event point rewards. The first half copies three reward lists for each raid and adds up the
 * event points among them. The second half groups rewards by the total they need, then marks each
 * step from the player's points and the points already received.
 */
#include "game/data/records/raid/UserMultiRaidRewards.h"

#include "game/data/records/raid/ConvertRows.h"

namespace VQX {

void UserMultiRaidQuestRewardMyList::QuestRewardMyListData::SetData(
    const ResponseMultiRaidQuestRewardMyList::RewardMyListData& row)
{
    using RewardData = UserMultiRaidQuestData::RewardData;
    const auto& raid = *row.user_raid_quest_data;
    shardId = row.shard_id;
    userRaidReliefData = *row.user_raid_relief_data;
    // Filled in order of declaration: the row as the base, then the start date, then the end date.
    userRaidQuestData = {raid, DateTime::ParseOrMin(raid.raid_session_start_date),
                         DateTime::ParseOrMin(raid.raid_session_end_date)};
    rankingRewardList = ConvertRows<RewardData>(row.raid_ranking_reward_list);
    guestRewardList = ConvertRows<RewardData>(row.raid_level_reward_quest_guest_list);
    hostRewardList = ConvertRows<RewardData>(row.raid_level_reward_quest_host_list);
}

int UserMultiRaidQuestRewardMyList::QuestRewardMyListData::GetEventPoint() const
{
    using GameDefine::EPresentType;
    int points = 0;
    // Pointers let one loop cover three lists without copying them; 30 points in the ranking list
    // and 20 in the host list give 50.
    for (const RewardList* rewards : {&rankingRewardList, &guestRewardList, &hostRewardList}) {
        for (const auto& reward : *rewards) {
            if (GameDefine::ConvPresentTypeFromString(reward.mailAttachmentType) == EPresentType::RaidEventPoint)
                points += reward.mailAttachmentNum;
        }
    }
    return points;
}

void UserMultiRaidQuestRewardMyList::SetData(const ResponseMultiRaidQuestRewardMyList& reply)
{
    myListData = CreateRecords<QuestRewardMyListData>(reply.raid_my_reward_list);
}

// At most one flag ends up set. For a step at 500, 700 points with 300 received make it ready to
// get; once 500 are received it is acquired instead.
void UserMultiRaidEventRewardData::EventRewardSetData::Reset(int eventPoint, int recvEventPoint)
{
    isAcquired = recvEventPoint >= raidEventAccumRewardValue;
    isGet = !isAcquired && eventPoint >= raidEventAccumRewardValue;
}

void UserMultiRaidEventRewardData::SetData(const ResponseMultiRaidEventReward& reply)
{
    const auto& points = reply.user_event_point_data;
    if (points)
        userEventPointData = *points;

    // Without this, a second reply would add its rewards to the steps of the first.
    eventRewardSetList.clear();
    for (const MultiRaidEventRewardData& reward : reply.raid_event_accum_reward_list)
        StepOf(reward).eventRewardDataList.push_back(reward);
    for (const auto& step : eventRewardSetList)
        step->Reset(points->event_point, points->recv_event_point);
}

UserMultiRaidEventRewardData::EventRewardSetData&
UserMultiRaidEventRewardData::StepOf(const MultiRaidEventRewardData& reward)
{
    const int total = reward.raid_event_accum_reward_value;
    const auto hasTotal = [&](const EventRewardSetData& step) { return step.raidEventAccumRewardValue == total; };
    if (const auto step = FindRecord(eventRewardSetList, hasTotal))
        return *step;

    // Each step is allocated on its own, so the reference returned stays good when the list grows.
    // The step takes its master id from the first reward with this total.
    EventRewardSetData& added = *eventRewardSetList.emplace_back(std::make_shared<EventRewardSetData>());
    added.raidEventAccumRewardMasterId = reward.raid_event_accum_reward_master_id;
    added.raidEventAccumRewardValue = total;
    return added;
}

// The flags are stored, so RewardGetNum counts the old state until this has run after a change of
// points.
void UserMultiRaidEventRewardData::Reset()
{
    for (const auto& step : eventRewardSetList)
        step->Reset(EventPoint(), RecvEventPoint());
}

} // namespace VQX
