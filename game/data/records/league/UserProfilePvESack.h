#pragma once

#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/records/league/LeagueGrade.h"

namespace VQX {

struct ResponseUserProfilePvEData;
struct ResponseUserPvEVodData;
struct ResposneUserProfilePvEList;

// How one player stands in the first league, in one term or in the whole season.
class UserProfilePvEData : public PlayerRecord<UserProfilePvEData>, public LeagueGrade {
public:
    // The player's own, and an opponent's.
    void SetData(const ResponseUserPvEVodData& row);
    void SetData(const ResponseUserProfilePvEData& row);
    // That of a player who has not fought yet.
    void setDataWhenNull();

    // How much of the way from this grade to the next has been covered. Not finite where the two start together.
    float PvE_NextRank_Ratio() const;
    // Empty in the player's own record.
    const std::shared_ptr<UserPlayerMixedData>& PlayerMixedData() const { return playerMixedData; }

    PlayerText EventMasterID;
    PlayerText TermMasterID; // empty for the season
    PlayerInt UserID;
    PlayerInt PvE_Point;
    PlayerInt PvE_Remainin_Point; // still missing to the next grade
    PlayerInt PvE_NextRank_Point; // the total at which it starts
    PlayerInt PvE_WinCount;
    PlayerInt PvE_LoseCount;
    PlayerInt PvE_BattleNum;
    PlayerInt PvE_TotalPoint;
    PlayerInt PvE_TotalWinCount;
    PlayerInt PvE_TotalLoseCount;
    PlayerInt PvE_TotalBattleNum;

private:
    std::shared_ptr<UserPlayerMixedData> playerMixedData = std::make_shared<UserPlayerMixedData>();
};

// The player's own records: one for the season, and one for each term.
class UserProfilePvESack {
public:
    void Clear() { profileList.clear(); }
    void SetData(const ResposneUserProfilePvEList& reply);

    // Despite its name, by the id of a term.
    std::shared_ptr<UserProfilePvEData> GetPvEProfile_ByEventMasterID(const std::string& termMasterID) const;
    std::shared_ptr<UserProfilePvEData> GetSeasonData() const { return GetPvEProfile_ByEventMasterID(""); }
    // The sum over the terms.
    int getPVESeasonPoint() const;

private:
    RecordList<UserProfilePvEData> profileList;
};

} // namespace VQX
