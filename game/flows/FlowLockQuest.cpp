/*
 * Lets the player spend key items to open a locked chapter. Both flows ask for consent first, then
 * compare the keys held with the price, and only then send the request; a refusal leaves the
 * result unset, so the default Cancel is what gets reported. They part on a shortage: the daily
 * flow asks the server whether the key is on sale and can lead on to buying it, while the special
 * flow only tells the player. Each flow shares one Outcome with its helpers, and ReportAtEnd
 * passes it to the callback.
 */
#include "game/flows/FlowLockQuest.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/flows/Consumption.h"
#include "game/flows/FlowBuyUnlockQuestItem.h"
#include "game/flows/FlowEnd.h"
#include "game/network/calls/QuestCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Flow {
namespace {

using namespace LockQuest;
using Chapter = std::shared_ptr<UserQuestClassificationData>;
using GameManager::GetResidentText;

// The caller supplies the texts, and the chapter fills in price and item here, so the prompt names
// the same cost that HasEnoughKeys checks and UseKeys takes off.
Task ConfirmKeyUse(Chapter chapter, ConsumptionDialog::Settings wording, Outcome<bool> isConfirmed)
{
    wording.useNum = chapter->ConditionItemNum();
    wording.useType = ConsumptionDialog::UseType::Item;
    wording.userItemMasterID = chapter->ConditionItemMasterID();
    return ConfirmConsumption(std::move(wording), isConfirmed);
}

bool HasEnoughKeys(const Chapter& chapter)
{
    const int held = GameManager::GetUserData().GetItemHaveNum_ByMasterID(chapter->ConditionItemMasterID());
    return held >= chapter->ConditionItemNum();
}

// The chapter and the outcome come by value because a coroutine's parameters live in its frame
// across the awaits; a reference could dangle by the time the reply arrives.
Task UseKeys(Chapter chapter, Outcome<Result> result)
{
    Outcome<ContactResult> use;
    co_await GameManager::Use_Key_Quest(chapter->ClassMasterID(), use.Setter());
    if (use->IsError()) {
        result.Set({.state = state::Contact_Error, .contactResult = *use});
        co_return;
    }
    // Only a successful reply gets here, so a failed request leaves the local count alone. With 5
    // keys held and a price of 3, adding -3 leaves 2.
    GameManager::GetUserData().AddNum_Item_ByMasterID(chapter->ConditionItemMasterID(), -chapter->ConditionItemNum());
    result.Set({.state = state::Success});
}

TaskHandle ShowKeyShortage(const Chapter& chapter, std::string_view textId)
{
    const std::string keyName = GameManager::GetMasterStr_ItemName(chapter->ConditionItemMasterID());
    return GameManager::CreateDecideWindow(
        {.title = GetResidentText("CMN_WINDOW_DECIDE_TITLE"), .text = Format(GetResidentText(textId), keyName)});
}

// An empty list gives false, and a key listed more than once still counts as on sale.
bool IsOnSale(const std::string& keyId, std::string_view shopReply)
{
    questKeyShopList shop;
    Json::Read(shopReply, shop);
    return std::ranges::count(shop.quest_key_shop_list, keyId, &questKeyShop::item_master_id) > 0;
}

// Sets a result only on a contact error. A key that is not sold, a refused offer and a completed
// purchase all leave it unset, which ends the flow as Cancel.
Task OfferKeyShop(Chapter chapter, Outcome<Result> result)
{
    Outcome<ContactResult> shop;
    co_await GameManager::Quest_Key_Shop(shop.Setter());
    if (shop->IsError()) {
        result.Set({.state = state::Contact_Error, .contactResult = *shop});
        co_return;
    }
    if (!IsOnSale(chapter->ConditionItemMasterID(), shop->resultStr)) {
        co_await ShowKeyShortage(chapter, "CMN_WINDOW_DAILY_QUEST_LOCK_ITEM_NOT_ENOUGH_MESSAGE");
        co_return;
    }

    Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow({.title = GetResidentText("CMN_WINDOW_QUEST_LOCK_SHORTAGE_ITEM"),
                                              .text = GetResidentText("CMN_WINDOW_QUEST_LOCK_GO_BUY_WINDOW"),
                                              .endCallback = answer.Setter()});
    if (!Menu::IsYes(answer))
        co_return;

    Outcome<FlowBuyUnlockQuestItem::Result> purchase;
    co_await FlowBuyUnlockQuestItem::Execute({}, purchase.Setter());
    if (purchase->state == FlowBuyUnlockQuestItem::EResultState::Contact_Error)
        result.Set({.state = state::Contact_Error, .contactResult = purchase->contactResult});
}

} // namespace

Task FlowLockDailyQuest::Execute(Settings settings, EndCallback callback)
{
    // The outcome is declared before the report, so it is destroyed after it and is still alive
    // when the callback is called.
    const Outcome<Result> result;
    const auto report = ReportAtEnd(std::move(callback), result);
    const Chapter chapter = settings.questData;
    const int minutes = chapter->ConditionItemMinute();

    Outcome<bool> isConfirmed;
    co_await ConfirmKeyUse(chapter,
                           {.strTitle = GetResidentText("CMN_WINDOW_QUEST_LOCK_CONSUMPTION_TITLE"),
                            .strAction = Format(GetResidentText("CMN_WINDOW_QUEST_LOCK_USE_ITEM"), minutes)},
                           isConfirmed);
    if (!*isConfirmed)
        co_return;
    if (!HasEnoughKeys(chapter)) {
        co_await OfferKeyShop(chapter, result);
        co_return;
    }

    co_await UseKeys(chapter, result);
    // UseKeys got a copy of the outcome, yet what it set shows here, as copies share one value.
    // The message follows only on success; an error is left to the callback.
    if (result->state == state::Success) {
        co_await GameManager::CreateDecideWindow(
            {.title = GetResidentText("CMN_WINDOW_QUEST_LOCK_TITLE"),
             .text = Format(GetResidentText("CMN_WINDOW_QUEST_LOCK_MESSAGE"), chapter->ClassName(), minutes)});
    }
}

Task FlowLockSpecialQuest::Execute(Settings settings, EndCallback callback)
{
    const Outcome<Result> result;
    const auto report = ReportAtEnd(std::move(callback), result);
    const Chapter chapter = settings.questData;

    Outcome<bool> isConfirmed;
    co_await ConfirmKeyUse(chapter,
                           {.strTitle = GetResidentText("CMN_WINDOW_SPECIAL_QUEST_LOCK_ITEM_CONSUMPTION_TITLE"),
                            .strAction = GetResidentText("CMN_WINDOW_SPECIAL_QUEST_LOCK_ITEM_CONSUMPTION_ACT_MESSAGE"),
                            .strOption = GetResidentText("CMN_WINDOW_SPECIAL_QUEST_LOCK_ITEM_CONSUMPTION_OPT_MESSAGE")},
                           isConfirmed);
    if (!*isConfirmed)
        co_return;

    if (HasEnoughKeys(chapter))
        co_await UseKeys(chapter, result);
    else
        co_await ShowKeyShortage(chapter, "CMN_WINDOW_SPECIAL_QUEST_LOCK_ITEM_NOT_ENOUGH_MESSAGE");
}

} // namespace VQX::Flow
