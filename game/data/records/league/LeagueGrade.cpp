/*
 * Fills a league grade from its id, taking the name and emblem from the master data.
 */
#include "game/data/records/league/LeagueGrade.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/League.h"

namespace VQX {

void LeagueGrade::SetGrade(const std::string& gradeID)
{
    const auto grade = GameManager::GetMasterData_PvERank(gradeID);
    // Set even when the lookup fails, because `PvE_Rank` is worked out from the id alone.
    PvE_RankID = gradeID;
    PvE_RankName = grade ? grade->PveRankName() : "";
    PvE_RankImageID = grade ? grade->IconPictureMasterID() : "";
}

} // namespace VQX
