/*
 * Builds the league's server calls: each function picks an endpoint, adds the event id or body
 * where one is needed, says where the reply goes and returns the sending task. The list calls fill
 * a sack that the caller shares. PutPveBattleReceive fills the battle hand-over instead and
 * continues through StartLeagueBattle.
 */
#include "game/battle/calls/LeagueCalls.h"

#include "engine/device/Preferences.h"
#include "game/battle/calls/BattleStart.h"
#include "game/battle/handover/BattleData.h"
#include "game/core/define/LeagueTypes.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/records/league/UserPvETemporaryData.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

Task GetPvEOpenEventMyProfileList(std::shared_ptr<UserProfilePvESack> outSack, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_PVE_MY_PROFILE_LIST)
        .Into<ResposneUserProfilePvEList>(outSack)
        .Send(callback);
}

Task GetPvEOpenEventList(std::shared_ptr<UserPvEEventSack> outSack, DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_PVE_OPEN_LIST).Into<ResponseUserPvEEventList>(outSack).Send(callback);
}

Task GetPvEMatchPartyList(ReqestUserPartyPvEList inReqData, std::shared_ptr<UserPartyPvESack> outSack,
                          DelegateContactEnd callback)
{
    // Holds its own share of the sack, which therefore lives until the reply arrives, even if the
    // caller has dropped it. The reload time is saved at once so that it outlasts this run of the
    // game.
    const auto take = [outSack](const ResponseUserPartyPvEList& reply) {
        outSack->SetData(reply);
        Preferences::SetString(GameDefine::PveReloadTimeKey, reply.last_reload_time);
        Preferences::Save();
    };
    // The handler uses the sack without a check, so Needs makes having one a condition of the
    // call.
    return ApiCall::Get(OSTREL_API_CMD_GET_PVE_MATCH_LIST)
        .Id(inReqData.pveEventMasterId)
        .Needs(outSack != nullptr)
        .OnReply<ResponseUserPartyPvEList>(take)
        .Send(callback);
}

Task PostResetPvEMatchPartyList(ReqestUserPartyPvEResetList inReqData, std::shared_ptr<UserPartyPvESack> outSack,
                                DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_PVE_MATCH_RESET)
        .Id(inReqData.pveEventMasterId)
        .Body(inReqData)
        .Into<ResponseUserPartyPvEResetList>(outSack)
        .Send(callback);
}

Task GetPvERankingList(RequestUserPvERankingList inRequest, std::shared_ptr<UserPvERankingSack> outSack,
                       DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_PVE_RANKING_LIST)
        .Id(inRequest.pveEventMasterId)
        .Into<ResponseUserPvERankingList>(outSack)
        .Send(callback);
}

Task PutPveBattleReceive(HttpDefine::RequestPvEBattleReceive inRequest, DelegateContactEnd callback)
{
    // The request is captured by copy because the reply comes after this function has returned.
    // BeginHandOver empties the record first, so the setup must follow it.
    const auto handOver = [inRequest](const ResponsePvEBattleReceive& reply) {
        BeginHandOver(BattleData::EMode::PvE).SetupBattleOrganizationPvE(reply);
        UserData& player = GetUserData();
        player.SelectPvETemp().SetData(inRequest.pveEventMasterId, inRequest.user_pve_opponent_id, 0, 0, 0);
        // Takes the cost off the local stamina count when the reply is handled, not when the call
        // is sent.
        player.PvEStaminaData().AddLocal(-GameDefine::PVE_CONSUMPTION_STAMINA, player.LocalNowTime());
    };
    ApiCall call = ApiCall::Put(OSTREL_API_CMD_PUT_PVE_BATTLE).Id(inRequest.pveEventMasterId).Body(inRequest);
    // The callback goes to StartLeagueBattle rather than to Send, so on success it runs after the
    // battle has been prepared, not as soon as the reply is in.
    return StartLeagueBattle(call.OnReply<ResponsePvEBattleReceive>(handOver), callback);
}

} // namespace VQX::GameManager
