#pragma once

#include "game/data/records/RecordCounts.h"
#include "game/data/records/league/LeagueGrade.h"

// The rankings of both leagues.
namespace VQX {

struct ResponseUserNewPvERankingData;
struct ResponseUserNewPvERankingList;
struct ResponseUserPvERanking;
struct ResponseUserPvERankingData;
struct ResponseUserPvERankingEventData;
struct ResponseUserPvERankingList;

// One ranked player.
class UserPvERankingData : public PlayerRecord<UserPvERankingData>, public LeagueGrade {
public:
    void SetData(const ResponseUserPvERankingData& row);
    void SetData(const ResponseUserNewPvERankingData& row);

    bool IsMine() const;
    // As it was sent, or else made from the row's name, rank, titles and card.
    const std::shared_ptr<UserProfileData>& ProfileData() const { return profileData; }

    PlayerInt UserID;
    PlayerInt Ranking;
    PlayerText UserName;
    PlayerInt PvE_Point;
    PlayerInt MatchingBaseCombatPower;
    std::string modifi; // when the ranking was counted, as the server wrote it

private:
    template <class Row>
    void SetPlayer(const Row& row);

    std::shared_ptr<UserProfileData> profileData;
};

using UserNewPvERankingData = UserPvERankingData;

// One ranking of the first league: its leaders, and the rows around the player.
class UserPvERanking {
public:
    void SetData(const ResponseUserPvERanking& rows, const ResponseUserPvERankingEventData& period);

    int TopRankingNum() const { return CountOf(topList); }
    int MyRankingNum() const { return CountOf(myList); }
    std::shared_ptr<UserPvERankingData> GetTopRankingData_ByIndex(int index) const;
    std::shared_ptr<UserPvERankingData> GetMyRankingData_ByIndex(int index) const;

    // Both are -1 where the player is not listed.
    int MyRankNumber() const;
    int MyRankPoint() const;
    // The player is listed, with the points that it takes to be ranked.
    bool CanMyRank() const { return MyRankPoint() != -1 && MyRankPoint() >= needPoint; }
    int NeedPoint() const { return needPoint; }

    // When it was counted; empty without leaders.
    std::string GetModifi() const { return topList.empty() ? "" : topList.front()->modifi; }

private:
    std::shared_ptr<UserPvERankingData> FindMine() const;

    RecordList<UserPvERankingData> topList;
    RecordList<UserPvERankingData> myList;
    int needPoint = 0;
};

// The first league's rankings by term ("turm") and by season, for the current period and the one before.
class UserPvERankingSack {
public:
    void Clear() { *this = {}; }
    void SetData(const ResponseUserPvERankingList& reply);

    UserPvERanking nowTurm;
    UserPvERanking oldTurm;
    UserPvERanking nowSeason;
    UserPvERanking oldSeason;
};

// The ranked league's ranking of one period. Its own grade is that of the player's league.
class UserNewPvERankingSack : public LeagueGrade {
public:
    void Clear() { *this = {}; }
    void SetData(const ResponseUserNewPvERankingList& reply);

    // The leaders of the top league, those of the player's league, and the rows around the player.
    const RecordList<UserNewPvERankingData>& topRankingData() const { return topRankingList; }
    const RecordList<UserNewPvERankingData>& myLeagueRankingData() const { return myLeagueRankingList; }
    const RecordList<UserNewPvERankingData>& myRankingData() const { return myRankingList; }

    PlayerFlag IsNotData = true;
    PlayerDate upDateTime;
    PlayerInt PvE_RankNo; // the player's place
    LeagueGrade topLeague;

private:
    RecordList<UserNewPvERankingData> topRankingList;
    RecordList<UserNewPvERankingData> myLeagueRankingList;
    RecordList<UserNewPvERankingData> myRankingList;
};

} // namespace VQX
