/*
 * Builds the rankings of both leagues from server replies and finds the player's own row in them.
 * Two wire row types end up in the same record type: SetPlayer copies the columns they share, and
 * each SetData adds the grade and points from its own columns. The first league's sack fills four
 * rankings, while the ranked league's sack fills a single one with three lists. Whether a row is
 * the player's own is decided against the global user data at the time of the question.
 */
#include "game/data/records/league/UserPvERankingSack.h"

#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/league/PlayerOutline.h"
#include "game/data/wire/league/LeagueRankingRecords.h"

namespace VQX {
namespace {

constexpr int StatusOfNoData = 2;

} // namespace

// The template body can stay in this source file because it is private and its two callers are
// below.
template <class Row>
void UserPvERankingData::SetPlayer(const Row& row)
{
    UserID = row.user_id;
    Ranking = row.ranking;
    UserName = row.user_name;
    MatchingBaseCombatPower = row.matching_base_combat_power;
    modifi = row.modified;
    // A full profile is built only if the row brings mixed data. Otherwise an outline made from
    // the row, with its card id and level, supplies the profile. In both cases user_data itself
    // must be present, as it is dereferenced for the test.
    profileData = row.user_data->user_mixed_data
                      ? UserProfileData::Create(*row.user_data)
                      : PlayerOutline::Of(row).CreateProfile(row.card_master_id, row.card_level);
}

void UserPvERankingData::SetData(const ResponseUserPvERankingData& row)
{
    SetPlayer(row);
    SetGrade(row.pve_rank_id);
    PvE_Point = row.pve_point;
}

void UserPvERankingData::SetData(const ResponseUserNewPvERankingData& row)
{
    SetPlayer(row);
    SetGrade(row.pvp_league_id);
    PvE_Point = row.pvp_point;
}

bool UserPvERankingData::IsMine() const
{
    // The player's id must already be loaded in the user data for this to give a meaningful
    // answer.
    return UserID() == GameManager::GetUserData().UserID();
}

void UserPvERanking::SetData(const ResponseUserPvERanking& rows, const ResponseUserPvERankingEventData& period)
{
    topList = CreateRecords<UserPvERankingData>(rows.top_list);
    myList = CreateRecords<UserPvERankingData>(rows.my_list);
    // The threshold comes with the period's data and not with the rows; CanMyRank compares the
    // player's points with it.
    needPoint = period.need_pve_point;
}

std::shared_ptr<UserPvERankingData> UserPvERanking::GetTopRankingData_ByIndex(int index) const
{
    return ElementOrEmpty(topList, index);
}

std::shared_ptr<UserPvERankingData> UserPvERanking::GetMyRankingData_ByIndex(int index) const
{
    return ElementOrEmpty(myList, index);
}

int UserPvERanking::MyRankNumber() const
{
    const auto mine = FindMine();
    // A missing row gives -1, which cannot be confused with a real place such as 1.
    return mine ? mine->Ranking() : -1;
}

int UserPvERanking::MyRankPoint() const
{
    const auto mine = FindMine();
    return mine ? mine->PvE_Point() : -1;
}

// Of several rows of the player the last counts.
std::shared_ptr<UserPvERankingData> UserPvERanking::FindMine() const
{
    const auto mine = FilterRecords(myList, &UserPvERankingData::IsMine);
    // The empty test has to come first, because back() on an empty list is undefined.
    return mine.empty() ? nullptr : mine.back();
}

void UserPvERankingSack::SetData(const ResponseUserPvERankingList& reply)
{
    const ResponseUserPvERankingType& now = *reply.pve_ranking_list->now;
    const ResponseUserPvERankingType& old = *reply.pve_ranking_list->old;
    // Each ranking is paired with the data of its own period, which supplies the points needed
    // there.
    nowTurm.SetData(*now.pve_term_ranking, *now.pve_term_data);
    oldTurm.SetData(*old.pve_term_ranking, *old.pve_term_data);
    nowSeason.SetData(*now.pve_event_ranking, *now.pve_event_data);
    oldSeason.SetData(*old.pve_event_ranking, *old.pve_event_data);
}

void UserNewPvERankingSack::SetData(const ResponseUserNewPvERankingList& reply)
{
    // Clearing before the early return means that a reply without a ranking leaves empty lists and
    // IsNotData at its default of true.
    Clear();
    if (!reply.pvp_ranking)
        return;

    const ResponseUserNewPvERankingListData& ranking = *reply.pvp_ranking;
    // Status 2 sets the flag and another status resets it. The lists below are filled in either
    // case.
    IsNotData = ranking.status == StatusOfNoData;
    upDateTime = ranking.update_date;
    PvE_RankNo = ranking.my_rank;
    SetGrade(ranking.league);
    topLeague.SetGrade(ranking.top_league_id);
    topRankingList = CreateRecords<UserNewPvERankingData>(ranking.top_list);
    myLeagueRankingList = CreateRecords<UserNewPvERankingData>(ranking.my_link_top_list);
    myRankingList = CreateRecords<UserNewPvERankingData>(ranking.my_list);
}

} // namespace VQX
