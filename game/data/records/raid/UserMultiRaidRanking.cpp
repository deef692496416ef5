/*
 * Keeps the rankings of a raid reply as records and looks them up by quest kind and ranking type.
 * SetData replaces both lists with those of the new reply, and the getters search what it left
 * there. A ranking that isn't held comes back as a null pointer or an empty list.
 */
#include "game/data/records/raid/UserMultiRaidRanking.h"

#include "engine/base/WallClock.h"
#include "game/data/player/UserData.h"

namespace VQX {

void UserMultiRaidRanking::MultiRaidQuestRankingData::SetData(const ResponseMultiRaidRanking::RaidQuestRankingData& row)
{
    raidQuestKindType = static_cast<EMultiRaidQuestKind>(row.raid_quest_kind_type);
    raidRankingType = static_cast<EMultiRaidRankingType>(row.raid_ranking_type);
    topList = row.top_list;
    myList = row.my_list;
}

int UserMultiRaidRanking::MultiRaidQuestRankingData::GetMyRanking() const
{
    // The rows include other players, so the player's own is picked out by user id.
    const auto mine =
        std::ranges::find(myList, GameManager::GetUserData().UserID(), &MultiRaidUserRankingData::user_id);
    return mine == myList.end() ? 0 : mine->raid_ranking;
}

void UserMultiRaidRanking::SetData(const ResponseMultiRaidRanking& reply)
{
    rankingList = CreateRecords<MultiRaidQuestRankingData>(reply.raid_quest_ranking_list);
    raidQuestKindTypeList = reply.raid_quest_kind_type_list;
}

bool UserMultiRaidRanking::HasQuestKindType(EMultiRaidQuestKind kind) const
{
    // The list keeps the reply's plain numbers, so the kind is compared as an int.
    return std::ranges::find(raidQuestKindTypeList, static_cast<int>(kind)) != raidQuestKindTypeList.end();
}

std::shared_ptr<UserMultiRaidRanking::MultiRaidQuestRankingData>
UserMultiRaidRanking::GetRankingData(EMultiRaidQuestKind kind, EMultiRaidRankingType type) const
{
    return FindRecord(rankingList, [&](const MultiRaidQuestRankingData& ranking) {
        return ranking.raidQuestKindType == kind && ranking.raidRankingType == type;
    });
}

std::vector<UserMultiRaidRanking::MultiRaidUserRankingData>
UserMultiRaidRanking::GetRankingUserDataList(EMultiRaidQuestKind kind, EMultiRaidRankingType type, bool isTop) const
{
    const auto ranking = GetRankingData(kind, type);
    if (!ranking)
        return {};
    return isTop ? ranking->topList : ranking->myList;
}

DateTime UserMultiRaidRanking::GetUpdateTime() const
{
    for (const auto& ranking : rankingList) {
        // Rows around the player stand in where the top list is empty; if both are empty, the next
        // ranking is tried.
        const auto& rows = ranking->topList.empty() ? ranking->myList : ranking->topList;
        if (!rows.empty())
            return DateTime::ParseOrMin(rows.front().modified);
    }
    return WallClock::Now();
}

} // namespace VQX
