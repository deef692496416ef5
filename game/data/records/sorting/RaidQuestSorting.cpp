/*
 * Sorts and filters the raid quests of one category, and turns such a result back into quests.
 * GetSortInfo_ByCondition gives the list builder a function for a quest's flags and the steps for
 * the chosen key, and the builder returns entries that hold division ids. The category travels
 * with the result, because GetDatas_BySortInfos needs it to look those ids up again.
 */
#include "game/data/player/UserData.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/sorting/CommonRules.h"

namespace VQX {
namespace {

using namespace Sorting;
using Quest = UserMultiRaidQuestData;

// The end that the quest's row counts down to. A quest without one sorts as if it ended now.
DateTime EndTimeOf(const Quest& quest)
{
    DateTime end;
    if (quest.IsShowQuestLeftTime())
        end = quest.SessionEndTime();
    else if (quest.IsShowQuestPeriodTime())
        end = quest.QuestPeriodTime();
    if (end != DateTime::MinValue())
        return end;

    // Cut to the whole second, so that quests without an end get the very same value although the
    // clock is read for each of them. Uncut, two readings a moment apart would count as equal in
    // CompareEndTimes and never reach the master id.
    const std::int64_t now = GameManager::GetUserData().LocalNowTime().Ticks();
    return DateTime::FromTicks(now - now % TimeSpan::TicksPerSecond);
}

// Ends less than a second apart are equal, and only those that are the very same go on to the tie-break.
std::optional<int> CompareEndTimes(std::int64_t front, std::int64_t back)
{
    // Ends 0.4 seconds apart give 0, which stops the comparison and keeps the list's order.
    // Identical ends give no result, and the master id decides.
    if (front != back && std::abs(front - back) < TimeSpan::TicksPerSecond)
        return 0;
    return CompareExactly(front, back);
}

SortSteps<Quest> StepsOf(EListSortType sortType)
{
    const SortSteps<Quest> masterId = {{&Quest::RaidQuestMasterId, Direction::Ascending}};
    switch (sortType) {
    case EListSortType::Rarity:
        // Rarity orders by the master id itself, so it needs no tie-break.
        return ByKey<Quest>(&Quest::RaidQuestMasterId, {});
    case EListSortType::Level:
        return ByKey(&Quest::RaidLevel, masterId);
    case EListSortType::PRM_HP:
        return ByKey(&Quest::RaidBossHpNow, masterId);
    case EListSortType::RAID_KIND:
        return ByKey([](const Quest& quest) { return static_cast<int>(quest.RaidQuestKindType()); }, masterId);
    case EListSortType::LEFT_TIME:
        return ByKey(EndTimeOf, masterId, CompareEndTimes);
    default:
        return {};
    }
}

} // namespace

UserMultiRaidEvent::SSortInfo
UserMultiRaidEvent::GetSortInfo_ByCondition(CategoryType category, EListOrderType orderType, EListSortType sortType,
                                            int refinementBit0, int refinementBit1,
                                            const ExcludeDelegates& excludeDelegates) const
{
    // The host is read only after HasUserQuestData has confirmed that there is one.
    const auto matchingBits = [this](const Quest& quest) {
        const bool isHostedByFriend = quest.HasUserQuestData() && IsFriendId(quest.RaidQuestUserData().userId);
        return AttributeBit(REFINEMENT_BIT_ZAN, quest.QuestAttribute()) |
               (isHostedByFriend ? REFINEMENT_BIT_FRIEND : 0);
    };
    // Both words become one set of alternatives. With 1 in the first and 64 in the second the
    // filter is 65, so a raid hosted by a friend is shown whatever its attribute.
    ListBuilder<Quest, SSortItemInfo> list({refinementBit0 | refinementBit1, matchingBits, excludeDelegates});
    for (const auto& quest : GetQuestListAtCategory(category))
        list.Add(*quest, quest->DivisionID());
    return {list.Sort(orderType, StepsOf(sortType)), category};
}

RecordList<UserMultiRaidQuestData> UserMultiRaidEvent::GetDatas_BySortInfos(const SSortInfo& info) const
{
    return FetchShown<Quest>(info,
                             [&](const std::string& id) { return GetRaidQuestDataForUserID(info.categoryType, id); });
}

} // namespace VQX
