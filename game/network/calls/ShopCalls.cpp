/*
 * Sends sales and exchanges, and fetches the exchange offers. The two fetches choose their groups
 * differently, one by a parameter and one by an id in the path, but share a handler that puts the
 * reply into the player data. Sales and exchanges have no handler.
 */
#include "game/network/calls/ShopCalls.h"

#include "engine/base/Log.h"
#include "game/data/player/UserData.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;

void TakeOffers(const ResponseUserExchangeSack& reply)
{
    GetUserData().UpdateUserExchangeSack(reply);
}

} // namespace

Task PutItemShopSell(RequestUserItemShopSell inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_ITEM_SHOP_SELL).Body(inReqData).Send(callback);
}

Task PutExecuteItemExchange(RequestExchangeItemData inReqData, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_ITEM_EXCHANGE_EXEC).Body(inReqData).Send(callback);
}

Task GetItemExchangeList(DelegateContactEnd callback, UserItemExchangeGroupData::EExchangeGroupType inGroupType)
{
    // The menu is sent as the enum's number, so renumbering EExchangeGroupType would change what
    // the server is asked for.
    return ApiCall::Get(OSTREL_API_CMD_GET_ITEM_EXCHANGE_LIST)
        .Param("item_exchange_group_type", static_cast<int>(inGroupType))
        .OnReply<ResponseUserExchangeSack>(TakeOffers)
        .Send(callback);
}

Task GetItemExchangeListSingle(DelegateContactEnd callback, std::string inGroupID)
{
    // This fetch also logs the reply's raw text; the list fetch above does not.
    return ApiCall::Get(OSTREL_API_CMD_GET_ITEM_EXCHANGE_GROUP)
        .Id(inGroupID)
        .OnText([](const std::string& replyText) { Log::Info("交換所 JSON変換【 A 】{}", replyText); })
        .OnReply<ResponseUserExchangeSack>(TakeOffers)
        .Send(callback);
}

} // namespace VQX::GameManager
