#include "game/network/calls/GrowthCalls.h"

#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

Task UnitCardBoardOpenNormal(RequestUserUnitCardBoardOpenNormal inReqData, DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_CARD_BOARD_OPEN_NORMAL)
        .Id(inReqData.userCardId)
        .Body(inReqData)
        .Send(callback);
}

Task UnitCardBoardOpenZelvoMoney(RequestUserUnitCardBoardOpenZelvoMoney inReqData, DelegateContactEnd callback)
{
    return ApiCall::Post(OSTREL_API_CMD_POST_CARD_BOARD_OPEN_ZELVO_MONEY)
        .Id(inReqData.userCardId)
        .Body(inReqData)
        .Send(callback);
}

Task UnitCardBoardAwakening(RequestUserUnitCardBoardAwakening inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_AWAKENING)
        .Id(inReqData.userCardId)
        .Body(inReqData)
        .Send(callback);
}

Task UnitCardBoardBaseUp(RequestUserUnitCardBoardBaseUp inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_BASE_UP).Id(inReqData.userCardId).Body(inReqData).Send(callback);
}

Task UnitCardBoardLimitBreak(RequestUserUnitCardBoardLimitBreak inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_LIMIT_BREAK)
        .Id(inReqData.userCardId)
        .Body(inReqData)
        .Send(callback);
}

Task UnitCardOhgiLevelUp(RequestUserUnitCardOhgiLevelUp inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_CARD_BOARD_OHGI_LV_UP)
        .Id(inReqData.userCardId)
        .Body(inReqData)
        .Send(callback);
}

Task ReinforceSupportCard(RequestReinforceSupportCardData inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_REINFORCE_SUPPORT_CARD)
        .Id(inReqData.baseUserSupportCharaId)
        .Body(inReqData)
        .Send(callback);
}

} // namespace VQX::GameManager
