#pragma once

#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/wire/raid/RaidEventRecords.h"
#include "game/data/wire/raid/RaidRewardRecords.h"

namespace VQX {

// The rewards that wait to be claimed, for each finished raid that the player took part in.
class UserMultiRaidQuestRewardMyList {
public:
    using UserReliefData = ResponseMultiRaidQuestRewardMyList::UserReliefData;
    using RewardList = UserMultiRaidQuestData::RewardList;

    // The finished raid: its row, with the dates parsed.
    struct UserQuestData : ResponseMultiRaidQuestRewardMyList::UserQuestData {
        DateTime raidSessionStartDate;
        DateTime raidSessionEndDate;
    };

    class QuestRewardMyListData : public PlayerRecord<QuestRewardMyListData> {
    public:
        void SetData(const ResponseMultiRaidQuestRewardMyList::RewardMyListData& row);

        const RewardList& RankingRewardList() const { return rankingRewardList; }
        const RewardList& GuestRewardList() const { return guestRewardList; }
        const RewardList& HostRewardList() const { return hostRewardList; }
        // The event points among all those rewards.
        int GetEventPoint() const;

        int shardId = 0;
        UserReliefData userRaidReliefData; // what the player contributed
        UserQuestData userRaidQuestData;

    private:
        RewardList rankingRewardList;
        RewardList guestRewardList;
        RewardList hostRewardList;
    };

    void SetData(const ResponseMultiRaidQuestRewardMyList& reply);

    int GetEventPoint() const { return SumOf(myListData, &QuestRewardMyListData::GetEventPoint); }

    RecordList<QuestRewardMyListData> myListData;
};

using MultiRaidEventRewardData = ResponseMultiRaidEventAccumRewardData;

// The rewards for collecting event points, and how many the player has.
class UserMultiRaidEventRewardData {
public:
    // All that is given for reaching one total.
    class EventRewardSetData {
    public:
        void Reset(int eventPoint, int recvEventPoint);

        // It can be received now; it has been received.
        bool IsGet() const { return isGet; }
        bool IsAcquired() const { return isAcquired; }

        std::string raidEventAccumRewardMasterId;
        int raidEventAccumRewardValue = 0;
        std::vector<MultiRaidEventRewardData> eventRewardDataList;

    private:
        bool isGet = false;
        bool isAcquired = false;
    };

    void SetData(const ResponseMultiRaidEventReward& reply);

    // The player's total, and the total up to which rewards have been received. `Reset` applies a change to the steps.
    int EventPoint() const { return userEventPointData.event_point; }
    int RecvEventPoint() const { return userEventPointData.recv_event_point; }
    void SetEventPoint(int points) { userEventPointData.event_point = points; }
    void SetRecvEventPoint(int points) { userEventPointData.recv_event_point = points; }
    void Reset();

    int RewardGetNum() const { return CountOf(eventRewardSetList, &EventRewardSetData::IsGet); }

    ResponseMultiRaidUserEventPointData userEventPointData;
    RecordList<EventRewardSetData> eventRewardSetList; // in the order in which the reply first names each total

private:
    EventRewardSetData& StepOf(const MultiRaidEventRewardData& reward);
};

} // namespace VQX
