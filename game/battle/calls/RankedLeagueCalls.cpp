/*
 * Each function here builds one `ApiCall` for the ranked league and returns the task of its
 * sending, with the caller's callback passed on to `Send`. What the lists, the log and the ranking
 * answer goes into the store that the caller gives. The start of a battle has no store: its reply
 * fills the `BattleData` and the player's selected PvE data.
 */
#include "game/battle/calls/RankedLeagueCalls.h"

#include "game/battle/calls/BattleStart.h"
#include "game/battle/handover/BattleData.h"
#include "game/data/player/UserData.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/data/wire/league/RankedLeagueRecords.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

Task GetNewPvEData(std::shared_ptr<UserNewPvEDataSack> outSack, DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_GET_NEW_PVE_DATA).Into<ResposneUserSack_NewPvEData>(outSack).Send(callback);
}

Task UpdateMyRankingDisplayParam(RequestMyRankingDisplayParam inRequest, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_UPDATA_MY_RANKING_DISPLAY_PARAM).Body(inRequest).Send(callback);
}

Task GetNewPveEnemyTeamList(std::string eventMasterID, std::shared_ptr<UserNewPvEDataSack> outSack,
                            DelegateContactEnd callback)
{
    using Reply = ResposneUserSack_PvEEnemyTeamLReloadData;
    // `Needs` stops the call when there is no store, because the reply handler uses `outSack`
    // unchecked. The handler holds its own share of the store, which therefore lives until the
    // answer is in.
    return ApiCall::Post(OSTREL_API_CMD_GET_NEW_PVE_ENEMY_TEAM_LIST_DATA)
        .Id(eventMasterID)
        .Needs(outSack != nullptr)
        .OnReply<Reply>([outSack](const Reply& reply) { outSack->SetEnemyTeamListData(reply); })
        .Send(callback);
}

Task GetNewPveBattleLog(std::shared_ptr<UserNewPvEBattleResultLogSack> outSack, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_NEW_PVE_BATTLE_RESULT_LOG)
        .Into<ResponseUserNewPvEBattleResultLog>(outSack)
        .Send(callback);
}

Task GetNewPvERankingList(RequestUserNewPvERankingList inRequest, std::shared_ptr<UserNewPvERankingSack> outSack,
                          DelegateContactEnd callback)
{
    // The one filter travels in the address's query, as this GET is sent without a body.
    return ApiCall::Get(fmt::format("{}?is_now={}", OSTREL_API_CMD_GET_NEW_PVE_RANKING_LIST, inRequest.is_now))
        .Into<ResponseUserNewPvERankingList>(outSack)
        .Send(callback);
}

Task PutNewPveBattleReceive(std::string pveEventMasterId, int user_pve_opponent_id,
                            HttpDefine::RequestNewPvEBattleReceive inRequest, DelegateContactEnd callback)
{
    // The ids are captured by value, since this runs when the reply arrives, after the function
    // and its parameters are gone.
    const auto handOver = [pveEventMasterId, user_pve_opponent_id](const ResponseNewPvEBattleReceive& reply) {
        BeginHandOver(BattleData::EMode::PvE).SetupBattleOrganizationNewPvE(reply);
        const auto& battle = *reply.pvp_battle;
        // The opponent's id is kept here beside the server's seed, turn limit and log id; the
        // call's address carries just the event's id.
        GetUserData().SelectPvETemp().SetData(pveEventMasterId, user_pve_opponent_id, battle.seed, battle.turn_limit,
                                              battle.pvp_battle_log_id);
    };
    ApiCall call = ApiCall::Put(OSTREL_API_CMD_PUT_NEW_PVE_BATTLE).Id(pveEventMasterId).Body(inRequest);
    return StartLeagueBattle(call.OnReply<ResponseNewPvEBattleReceive>(handOver), callback);
}

Task PutNewPvPBattleResult(HttpDefine::RequestNewPvPBattleResult inRequest, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_GET_NEW_PVP_BATTLE_RESULT).Body(inRequest).Send(callback);
}

} // namespace VQX::GameManager
