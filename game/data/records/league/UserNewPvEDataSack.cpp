/*
 * Copies the ranked league's state from server replies into the sack. The full reply sets the
 * period, the URL keys, the player's standing and the opponents, while the refresh reply touches
 * only the opponents and the four refresh values. Both pass through `SetOpponents`, a template
 * because their rows are different types with the same field names.
 */
#include "game/data/records/league/UserNewPvEDataSack.h"

#include "game/data/wire/league/RankedLeagueRecords.h"

namespace VQX {

void UserData_ProfileNewPvE::SetData(const ResponseUserProfileNewPvEData& row)
{
    SetGrade(row.league);
    PvE_NextRankName = row.next_league_name;
    PvE_NextRank_Point = row.league_up_point;
    PvE_RankMinPoint = row.league_min_point;
    PvE_TotalPoint = row.point;
    PvE_RankNo = row.rank;
}

float UserData_ProfileNewPvE::PvE_NextRank_Ratio() const
{
    // `PvE_NextRank_Point` is a remainder, not a total, so the length of the way is earned plus
    // missing. With a total of 1300, a minimum of 1000 and 200 missing, 300 of 500 gives 0.6.
    const int earned = PvE_TotalPoint() - PvE_RankMinPoint();
    return static_cast<float>(earned) / static_cast<float>(earned + PvE_NextRank_Point());
}

template <class Row>
void UserNewPvEDataSack::SetOpponents(const Row& row)
{
    ResetCost = row.reset_cost;
    ResetNum = row.play_num;
    ResetMax = row.reset_max;
    FreeResetMax = row.free_play_max;

    // The loop below only appends, so the former opponents have to go first.
    ClearEnemyTeamList();
    for (const ResponseUserPartyNewPvEData& opponent : row.opponents)
        enemyTeamList.push_back(UserPartyNewPvEData::Create(opponent));
}

void UserNewPvEDataSack::SetData(const ResposneUserSack_NewPvEData& reply)
{
    const ResposneUserSack_PvETop& top = *reply.pvp_top;
    PvEMasterID = top.pvp_master_id;
    isMainBattle = top.mode == GameDefine::PVP_MODE_FINAL;
    isNewPlayer = top.is_new == 1;
    StartDate = top.start_date;
    PrimaryEndDate = top.qual_end_date;
    ProdStartDate = top.prod_start_date;
    EndDate = top.end_date;
    TitleImageURLID = top.logo_img;
    BgImageURLID = top.bg_img;
    RuleURLID = top.help_url;
    RewardURLID = top.reward_url;
    // Refills the existing profile object, so a pointer taken earlier from `UserProfile` shows the
    // new standing.
    userProfile->SetData(*top.pvp_status);
    SetOpponents(top);
}

void UserNewPvEDataSack::SetEnemyTeamListData(const ResposneUserSack_PvEEnemyTeamLReloadData& reply)
{
    SetOpponents(*reply.pvp_reset);
}

std::shared_ptr<UserPartyNewPvEData> UserNewPvEDataSack::GetEnemyTeamDataByIndex(int index) const
{
    return ElementOrEmpty(enemyTeamList, index);
}

} // namespace VQX
