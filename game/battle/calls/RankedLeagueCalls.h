#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/league/LeagueRankingRecords.h"

namespace VQX {
class UserNewPvEBattleResultLogSack;
class UserNewPvEDataSack;
class UserNewPvERankingSack;
} // namespace VQX

// The ranked league. A call that is given no store sends nothing and never calls back.
namespace VQX::GameManager {

Task GetNewPvEData(std::shared_ptr<UserNewPvEDataSack> outSack, DelegateContactEnd callback = {});
Task UpdateMyRankingDisplayParam(RequestMyRankingDisplayParam inRequest, DelegateContactEnd callback = {});
// Renews the three opponents.
Task GetNewPveEnemyTeamList(std::string eventMasterID, std::shared_ptr<UserNewPvEDataSack> outSack,
                            DelegateContactEnd callback = {});
Task GetNewPveBattleLog(std::shared_ptr<UserNewPvEBattleResultLogSack> outSack, DelegateContactEnd callback = {});
Task GetNewPvERankingList(RequestUserNewPvERankingList inRequest, std::shared_ptr<UserNewPvERankingSack> outSack,
                          DelegateContactEnd callback = {});

// Prepares the battle, with the server's seed and turn limit. It costs no stamina.
Task PutNewPveBattleReceive(std::string pveEventMasterId, int user_pve_opponent_id,
                            HttpDefine::RequestNewPvEBattleReceive inRequest, DelegateContactEnd callback = {});
// Reports a battle of either league.
Task PutNewPvPBattleResult(HttpDefine::RequestNewPvPBattleResult inRequest, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
