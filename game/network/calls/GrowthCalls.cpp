/*
 * Sends each growth step for a unit card or a support card as one request, built and sent in a
 * single chain. The unit card steps differ only in their verb, endpoint and request type, so they
 * share one template that reads the card's id from the request. No reply handler is attached, so
 * nothing here reads the result.
 */
#include "game/network/calls/GrowthCalls.h"

#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

namespace {

// A step on an owned unit card's board: the card's id ends the path, and the request is the body.
template <class Request>
Task CardBoardCall(ApiCall call, const Request& request, DelegateContactEnd callback)
{
    // The path's id comes from the same request that forms the body, so the two can't name
    // different cards. A Request type needs a userCardId field to compile here.
    return call.Id(request.userCardId).Body(request).Send(std::move(callback));
}

} // namespace

Task UnitCardBoardOpenNormal(RequestUserUnitCardBoardOpenNormal inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Post(OSTREL_API_CMD_POST_CARD_BOARD_OPEN_NORMAL), inReqData, callback);
}

Task UnitCardBoardOpenZelvoMoney(RequestUserUnitCardBoardOpenZelvoMoney inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Post(OSTREL_API_CMD_POST_CARD_BOARD_OPEN_ZELVO_MONEY), inReqData, callback);
}

Task UnitCardBoardAwakening(RequestUserUnitCardBoardAwakening inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_AWAKENING), inReqData, callback);
}

Task UnitCardBoardBaseUp(RequestUserUnitCardBoardBaseUp inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_BASE_UP), inReqData, callback);
}

Task UnitCardBoardLimitBreak(RequestUserUnitCardBoardLimitBreak inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_LIMIT_BREAK), inReqData, callback);
}

Task UnitCardOhgiLevelUp(RequestUserUnitCardOhgiLevelUp inReqData, DelegateContactEnd callback)
{
    return CardBoardCall(ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_OHGI_LV_UP), inReqData, callback);
}

Task ReinforceSupportCard(RequestReinforceSupportCardData inReqData, DelegateContactEnd callback)
{
    // A support card's id is in baseUserSupportCharaId, so the template above can't serve this
    // request.
    return ApiCall::Put(OSTREL_API_CMD_PUT_REINFORCE_SUPPORT_CARD)
        .Id(inReqData.baseUserSupportCharaId)
        .Body(inReqData)
        .Send(callback);
}

} // namespace VQX::GameManager
