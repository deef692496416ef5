/*
 * Sells a quest key product in two halves: `Execute` gets the product list and the player's
 * choice, and `Buy` takes the payment and books the keys. `Buy` is a flow with its own callback,
 * which `Execute` points at its own result cell, so the outcome of the purchase becomes that of
 * the whole flow. The player's local data changes only after the server has accepted the purchase.
 */
#include "game/flows/FlowBuyUnlockQuestItem.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Limits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/flows/FlowEnd.h"
#include "game/network/calls/QuestCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/quests/SysCmnQuestKeyProductWindow.h"

namespace VQX::Flow::FlowBuyUnlockQuestItem {
namespace {

using GameManager::GetResidentText;

// Leaves the choice empty when the player declines.
Task ChooseProduct(questKeyShopList products, Outcome<questKeyShop> choice)
{
    // A closed window, a cancel and an answer without a product all leave `choice` unset, which
    // `Execute` takes as the end of the flow.
    Outcome<Menu::SysCmnQuestKeyProductWindow::Result> answer;
    co_await GameManager::CreateCmnQuestKeyShopWindow(
        {.questKeyList = std::move(products), .endCallBack = answer.Setter()});
    if (answer && !answer->isCancel && answer->shop)
        choice.Set(*answer->shop);
}

int HeldKeysOf(const questKeyShop& product)
{
    return GameManager::GetUserData().GetItemHaveNum_ByMasterID(product.item_master_id);
}

// Not a coroutine: the text is built during the call, so the reference to the product isn't needed
// once the window is up. The count of held keys is read here too, so the keys must be added first.
TaskHandle ShowReceipt(const questKeyShop& product)
{
    return GameManager::CreateDecideWindow(
        {.title = GetResidentText("CMN_WINDOW_QUEST_UNLOCK_ITEM_BUY_SUCCESS_TITLE"),
         .text = Format(GetResidentText("CMN_WINDOW_QUEST_UNLOCK_ITEM_BUY_SUCCESS_MESSAGE"),
                        GameManager::GetMasterStr_ItemName(product.item_master_id), product.item_num,
                        HeldKeysOf(product))});
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    // A cell and not a plain `Result`, because `Buy` fills it through a setter. If it stays empty,
    // the guard reports a new result, which means `Cancel`.
    Outcome<Result> result;
    const auto report = ReportAtEnd(std::move(callback), result);

    if (!settings.questKeyShopListData) {
        Outcome<ContactResult> shop;
        co_await GameManager::Quest_Key_Shop(shop.Setter());
        if (shop->IsError()) {
            result.Set({.state = EResultState::Contact_Error, .contactResult = *shop});
            co_return;
        }
        // `emplace` puts an empty list in place first, and the reply is read straight into it.
        Json::Read(shop->resultStr, settings.questKeyShopListData.emplace());
    }

    Outcome<questKeyShop> choice;
    co_await ChooseProduct(*settings.questKeyShopListData, choice);
    if (choice)
        co_await Buy(*choice, result.Setter());
}

Task Buy(questKeyShop product, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    // Compares with the room left, so a product is refused whole and never cut to fit. With a
    // limit of 100 and 95 held, 5 keys can be bought and 6 can't. The result stays `Cancel`.
    if (product.item_num > GameDefine::ITEM_LIMIT - HeldKeysOf(product)) {
        co_await GameManager::CreateDecideWindow(
            {.title = GetResidentText("CMN_WINDOW_UNLOCK_QUEST_ITEM_BUY_OVER_LIMIT_TITLE"),
             .text = GetResidentText("CMN_WINDOW_UNLOCK_QUEST_ITEM_BUY_OVER_LIMIT_MESSAGE")});
        co_return;
    }

    Outcome<FlowUseZelvoMoneyBasic::Result> spend;
    co_await FlowUseZelvoMoneyBasic::Execute({.strAction = GetResidentText("CMN_WINDOW_BUY_ITEM_BODY"),
                                              .strOption = product.quest_key_shop_name,
                                              .strTitle = GetResidentText("CMN_WINDOW_BUY_ITEM"),
                                              .useNum = product.need_num},
                                             spend.Setter());
    if (spend->state == FlowUseZelvoMoneyBasic::EResultState::Contact_Error)
        result = {.state = EResultState::Contact_Error, .contactResult = spend->contactResult};
    // Only a failed contact is passed on in detail. Each other ending short of `Success` is
    // reported as `Cancel`.
    if (spend->state != FlowUseZelvoMoneyBasic::EResultState::Success)
        co_return;

    Outcome<ContactResult> purchase;
    co_await GameManager::Quest_Key_Buy(product.quest_key_shop_master_id, purchase.Setter());
    if (purchase->IsError()) {
        result = {.state = EResultState::Contact_Error, .contactResult = *purchase};
        co_return;
    }

    // The server has taken the stones and its reply names no balance: the shown one follows, so that the next spend
    // is not offered against stones that are gone.
    UserData& player = GameManager::GetUserData();
    player.UseZelvoMoneyLocal(product.need_num, false);
    player.AddNum_Item_ByMasterID(product.item_master_id, product.item_num);
    // Set before the receipt is shown: the keys are bought by now, and a task stopped at that
    // window must still report `Success`.
    result.state = EResultState::Success;
    co_await ShowReceipt(product);
}

} // namespace VQX::Flow::FlowBuyUnlockQuestItem
