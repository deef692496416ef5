/*
 * Describes the expedition calls as `ApiCall` chains. Two of them add a reply step that writes to
 * the shared user data before the caller's callback runs, so the callback already sees the new
 * state. The rest change nothing locally.
 */
#include "game/network/calls/ExpeditionCalls.h"

#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;

void TakeTeams(const ResponseExpeditionTeamData& reply)
{
    GetUserData().UpdateUserExpedition(reply, true);
}

void MarkTeamAsAway(const ResponseExpeditionRecvData& reply)
{
    // The ids come from the reply, not from the request, so the cards marked are those that the
    // server names. An empty list marks none.
    for (const int cardID : reply.expedition_recv_data->user_support_chara_id)
        GetUserData().SupCardSack().SetSupportCondition(cardID, GameDefine::ESupportCondition::Expedition_Doing);
}

} // namespace

Task GetExpeditionMap(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_EXPEDITION).Send(callback);
}

Task PutExpeditionTeam(RequestExpeditionUnit request, DelegateContactEnd callback)
{
    // If the reply does not parse as this record, the call fails and `TakeTeams` is not run, so
    // the user data stays as it was.
    return ApiCall::Put(OSTREL_API_CMD_PUT_MY_EXPEDITION)
        .Body(request)
        .OnReply<ResponseExpeditionTeamData>(TakeTeams)
        .Send(callback);
}

Task PutExpeditionStart(SendExpeditionRecv request, DelegateContactEnd callback)
{
    // The step touches only card conditions. A caller that shows the teams has to bring them up to
    // date by other means.
    return ApiCall::Put(OSTREL_API_CMD_PUT_EXPEDITION_RECV)
        .Body(request)
        .OnReply<ResponseExpeditionRecvData>(MarkTeamAsAway)
        .Send(callback);
}

Task PutExpeditionReport(SendExpeditionReport request, DelegateContactEnd callback)
{
    // Without a reply step, a success here leaves cards and teams untouched; the same holds for
    // the three calls below. Whatever the reply changes, the caller has to take from `resultStr`.
    return ApiCall::Put(OSTREL_API_CMD_PUT_EXPEDITION_REPORT).Body(request).Send(callback);
}

Task PutExpeditionTimeSaving(SendExpeditionTimeSaving request, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_EXPEDITION_TIME_SAVING).Body(request).Send(callback);
}

Task PutExpeditionCancel(SendExpeditionCancel request, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_EXPEDITION_CANCEL).Body(request).Send(callback);
}

Task PostExpeditionAddFrame(RequestExpeditionAddFrame request, DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_EXPEDITION_ADD_FRAME).Body(request).Send(callback);
}

} // namespace VQX::GameManager
