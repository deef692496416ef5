#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/data/wire/menus/ShopRecords.h"

// Selling, and the exchange. A sale or an exchange is applied by its caller.
namespace VQX::GameManager {

Task PutItemShopSell(RequestUserItemShopSell inReqData, DelegateContactEnd callback = {});
Task PutExecuteItemExchange(RequestExchangeItemData inReqData, DelegateContactEnd callback = {});

// These replace the player's exchange offers with all groups of one menu, or with one group.
Task GetItemExchangeList(DelegateContactEnd callback, UserItemExchangeGroupData::EExchangeGroupType inGroupType);
Task GetItemExchangeListSingle(DelegateContactEnd callback, std::string inGroupID);

} // namespace VQX::GameManager
