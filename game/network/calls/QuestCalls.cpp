/*
 * Sends the calls for quest lists, quest keys and stamina items. Two of them act on the reply: the
 * class list is read into a sack shared with the caller, and a stamina item's reply refreshes one
 * of the player's meters, picked by kind. The key calls attach no handler and leave the reply to
 * the caller.
 */
#include "game/network/calls/QuestCalls.h"

#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/wire/menus/ShopRecords.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/quests/KeyShopRecords.h"
#include "game/data/wire/quests/QuestRecords.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {
namespace {

using namespace HttpDefine;

// Gives null for non and for any other value without a meter, so callers must check the result.
UserStaminaData* FindMeter(GameDefine::sutaminaKind kind)
{
    switch (kind) {
    case GameDefine::sutaminaKind::quest:
        return &GetUserData().QuestStaminaData();
    case GameDefine::sutaminaKind::pv:
        return &GetUserData().PvEStaminaData();
    case GameDefine::sutaminaKind::raid:
        return &GetUserData().RaidStaminaData();
    default:
        return nullptr;
    }
}

} // namespace

Task GetQuestClassList(std::string inKindID, std::shared_ptr<UserQuestClassificationSack> outClassSack,
                       DelegateContactEnd callback)
{
    // Into needs a target for the reply, so a missing one is replaced by a sack made for this
    // call.
    if (!outClassSack)
        outClassSack = std::make_shared<UserQuestClassificationSack>();
    return ApiCall::Get(OSTREL_API_CMD_GET_CLASSIFICATION_LIST)
        .Id(inKindID)
        .Into<ResponseQuestClassificationListData>(outClassSack)
        .Send(callback);
}

Task Use_Key_Quest(std::string classificationId, DelegateContactEnd callback)
{
    // Goes out as a PUT although the constant's name says GET; Quest_Key_Buy does the same.
    return ApiCall::Put(OSTREL_API_CMD_GET_QUEST_USE_KEY).Id(classificationId).Send(callback);
}

Task Quest_Key_Shop(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_QUEST_KEY_SHOP).Send(callback);
}

Task Quest_Key_Buy(std::string keyShopMasterID, DelegateContactEnd callback)
{
    RequestBuyKey request;
    request.quest_key_shop_master_id = keyShopMasterID;
    return ApiCall::Put(OSTREL_API_CMD_GET_QUEST_KEY_BUY).Body(request).Send(callback);
}

Task UseStaminaRecoverItem(std::string inStaminaRecoverMasterID, GameDefine::sutaminaKind kind,
                           DelegateContactEnd callback)
{
    RequestUserUseStaminaRecoverItem request;
    request.sutamina_recover_item_master_id = inStaminaRecoverMasterID;
    // Runs when the reply arrives, so kind is captured by value. The meter and the local time are
    // looked up then, not when the item is used. For a kind without a meter the reply changes
    // nothing.
    const auto refresh = [kind](const ResponseUserStaminaData& reply) {
        if (UserStaminaData* meter = FindMeter(kind))
            meter->RefreshFromServer(reply, GetUserData().LocalNowTime());
    };
    return ApiCall::Put(OSTREL_API_CMD_PUT_USE_STAMINA_RECOVER_ITEM)
        .Body(request)
        .OnReply<ResponseUserStaminaData>(refresh)
        .Send(callback);
}

} // namespace VQX::GameManager
