/*
 * Fills opponent records from the rows of two leagues, which name their fields differently but
 * both lead to a party and a profile. The sack replaces its whole list, whether the reply brings
 * the first offer or a reset one.
 */
#include "game/data/records/league/UserPartyPvESack.h"

#include "game/data/wire/league/LeagueRecords.h"
#include "game/data/wire/league/RankedLeagueRecords.h"

namespace VQX {

void UserPartyPvEData::SetData(const ResponseUserPartyPvEData& row)
{
    // Has to come before the assignments. This overload leaves `PvE_EnemyTargetNo` alone, and the
    // other one leaves the first league's fields alone, so values from an earlier row could
    // otherwise remain.
    Clear();
    PvE_OpponentID = row.user_pve_opponent_id;
    EventMasterID = row.pve_event_master_id;
    BattleResultStatus = static_cast<GameDefine::EPvEBatleResultStatus>(row.battle_result_status);
    createdTime = row.created;
    partyData->PVESetData_Deep(*row.opponent_battle_data->user_battle_data);
    pveProfile->SetData(*row.opponent_user_data);
}

void UserPartyPvEData::SetData(const ResponseUserPartyNewPvEData& row)
{
    Clear();
    PvE_EnemyTargetNo = row.target_no;
    partyData->PVESetData_Deep(*row.opponent_battle_gz_json_data->user_battle_data);
    pveProfile->SetData(*row.opponent_user_gz_json_data);
}

void UserPartyPvESack::SetData(const ResponseUserPartyPvEList& reply)
{
    partyList = CreateRecords<UserPartyPvEData>(reply.match_pve_opponent_list);
}

void UserPartyPvESack::SetData(const ResponseUserPartyPvEResetList& reply)
{
    partyList = CreateRecords<UserPartyPvEData>(reply.reset_pve_opponent_list);
}

} // namespace VQX
