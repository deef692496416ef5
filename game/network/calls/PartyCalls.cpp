/*
 * Sends the defence deck as the body of a single PUT and attaches no reply handler, leaving the
 * result to the callback.
 */
#include "game/network/calls/PartyCalls.h"

#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using Network::HttpDefine::OSTREL_API_CMD_PUT_NEW_PVE_DEFENSE_PARTY_DATA;

Task PutDefenceDeck(RequestUpdateUserPartyData request, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_NEW_PVE_DEFENSE_PARTY_DATA).Body(std::move(request)).Send(callback);
}

} // namespace VQX::GameManager
