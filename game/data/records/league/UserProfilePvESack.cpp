/*
 * Turns server rows about a player's league standing into records and answers questions about
 * them. An opponent's row passes through the player's own SetData first and then adds the mixed
 * profile data. The sack keeps the season record and the term records in one list, told apart by
 * whether TermMasterID is empty.
 */
#include "game/data/records/league/UserProfilePvESack.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/League.h"
#include "game/data/records/RecordCounts.h"
#include "game/data/wire/league/LeagueRecords.h"

namespace VQX {

void UserProfilePvEData::SetData(const ResponseUserPvEVodData& row)
{
    Clear();
    SetGrade(row.pvp_league_id);
    EventMasterID = row.pve_event_master_id;
    TermMasterID = row.pve_term_master_id;
    UserID = row.user_id;
    // The current counts come from columns named pvp_, the totals from columns named pve_total_.
    PvE_Point = row.pvp_point;
    PvE_Remainin_Point = row.remainin_pve_point;
    PvE_NextRank_Point = row.next_pve_point;
    PvE_WinCount = row.pvp_win_count;
    PvE_LoseCount = row.pvp_lose_count;
    PvE_BattleNum = row.pvp_battle_num;
    PvE_TotalPoint = row.pve_total_point;
    PvE_TotalWinCount = row.pve_total_win_count;
    PvE_TotalLoseCount = row.pve_total_lose_count;
    PvE_TotalBattleNum = row.pve_total_battle_num;
}

void UserProfilePvEData::SetData(const ResponseUserProfilePvEData& row)
{
    // This call starts with Clear, so the mixed data is filled after it.
    SetData(*row.user_pvp_data);
    playerMixedData->SetData(*row.user_mixed_data);
}

void UserProfilePvEData::setDataWhenNull()
{
    Clear();
    SetGrade(std::string(GameDefine::ConvStrFromPvERank(GameDefine::EPvERank::Bigginer_3)));
}

float UserProfilePvEData::PvE_NextRank_Ratio() const
{
    // Progress is measured from the point where the current grade starts, or from 0 if the grade
    // has no master row. With a start of 100, 150 points and the next grade at 300, the result is
    // 50 / 200 = 0.25.
    const auto grade = GameManager::GetMasterData_PvERank(std::string(GameDefine::ConvStrFromPvERank(PvE_Rank())));
    const int gradeStart = grade ? grade->PromotionNeedPointD() : 0;
    return static_cast<float>(PvE_Point() - gradeStart) / static_cast<float>(PvE_NextRank_Point() - gradeStart);
}

void UserProfilePvESack::SetData(const ResposneUserProfilePvEList& reply)
{
    profileList = CreateRecords<UserProfilePvEData>(reply.user_pve_vod_list);
}

std::shared_ptr<UserProfilePvEData>
UserProfilePvESack::GetPvEProfile_ByEventMasterID(const std::string& termMasterID) const
{
    return FindRecord(profileList, &UserProfilePvEData::TermMasterID, termMasterID);
}

int UserProfilePvESack::getPVESeasonPoint() const
{
    // The season record has an empty term id and adds 0, so its own total does not come on top of
    // the terms.
    return SumOf(profileList,
                 [](const auto& record) { return record.TermMasterID().empty() ? 0 : record.PvE_TotalPoint(); });
}

} // namespace VQX
