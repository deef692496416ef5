#pragma once

#include "game/data/records/league/UserPartyPvESack.h"

namespace VQX {

struct ResponseUserProfileNewPvEData;
struct ResposneUserSack_NewPvEData;
struct ResposneUserSack_PvEEnemyTeamLReloadData;

// How the player stands in the ranked league.
class UserData_ProfileNewPvE : public PlayerRecord<UserData_ProfileNewPvE>, public LeagueGrade {
public:
    void SetData(const ResponseUserProfileNewPvEData& row);

    // How much of the way from this league to the next has been covered. Not finite where that way has no length.
    float PvE_NextRank_Ratio() const;

    PlayerText PvE_NextRankName;
    PlayerInt PvE_NextRank_Point; // still missing to the next league
    PlayerInt PvE_RankMinPoint;   // the total at which this one starts
    PlayerInt PvE_TotalPoint;
    PlayerInt PvE_RankNo;
};

// The ranked league's current period, with the player's standing and three opponents. A period has a preliminary
// phase, from `StartDate` to `PrimaryEndDate`, and a main one, from `ProdStartDate` to `EndDate`.
class UserNewPvEDataSack {
public:
    void Clear() { *this = {}; }
    void ClearEnemyTeamList() { enemyTeamList.clear(); }
    void SetData(const ResposneUserSack_NewPvEData& reply);
    // Takes new opponents, and the four values about refreshing them.
    void SetEnemyTeamListData(const ResposneUserSack_PvEEnemyTeamLReloadData& reply);

    const std::shared_ptr<UserData_ProfileNewPvE>& UserProfile() const { return userProfile; }
    int EnemyTeamListNum() const { return CountOf(enemyTeamList); }
    std::shared_ptr<UserPartyNewPvEData> GetEnemyTeamDataByIndex(int index) const;

    PlayerText PvEMasterID;
    PlayerFlag isMainBattle;
    PlayerFlag isNewPlayer;
    PlayerDate StartDate;
    PlayerDate PrimaryEndDate;
    PlayerDate ProdStartDate;
    PlayerDate EndDate;

    PlayerInt ResetCost; // of the next refresh, in premium currency; free below 1
    PlayerInt ResetNum;
    PlayerInt ResetMax;
    PlayerInt FreeResetMax;

    // Keys of the URL table.
    PlayerText TitleImageURLID;
    PlayerText BgImageURLID;
    PlayerText RuleURLID;
    PlayerText RewardURLID;

private:
    template <class Row>
    void SetOpponents(const Row& row);

    std::shared_ptr<UserData_ProfileNewPvE> userProfile = std::make_shared<UserData_ProfileNewPvE>();
    RecordList<UserPartyNewPvEData> enemyTeamList;
};

} // namespace VQX
