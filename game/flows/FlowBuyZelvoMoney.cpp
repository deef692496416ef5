/*
 * Answers the callers of the currency purchase without opening a shop: `Execute` reports a default
 * result, which means `Success`. The login check reports through the end guard, and the menu entry
 * wraps `Execute` and passes on nothing but a failed contact.
 */
#include "game/flows/FlowBuyZelvoMoney.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "game/core/save/PrefsData.h"
#include "game/flows/FlowEnd.h"
#include "game/title/platform/Purchase.h"

namespace VQX::Flow {

Task FlowBuyZelvoMoney::Execute(EndCallback callback)
{
    if (callback)
        callback({});
    co_return;
}

Task FlowBuyZelvoMoneyReversionCheck::Execute(EndCallback callback)
{
    Log::Info("FlowBuyZelvoMoneyReversionCheck Start");
    // Const, so the check reports `Success` however it ends.
    const Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    PrefsData::DATA_ZELVO_TRANS_ID pending;
    PrefsData::LoadZelvoTransIdData(pending);
    Kavo::Purchase::AlreadyOwnedInfo();
    if (!Kavo::Purchase::IsActive())
        Kavo::Purchase::AlreadyOwnedInfo();
    co_return;
}

Task FlowBuyZelvoMoney::ChargeFromMenus(GameManager::DelegateContactEnd onContactError)
{
    Outcome<FlowBuyZelvoMoney::Result> purchase;
    co_await FlowBuyZelvoMoney::Execute(purchase.Setter());
    // Other endings are dropped, so the menu's callback being silent doesn't tell whether
    // something was bought.
    if (purchase->state == FlowBuyZelvoMoney::EResultState::Contact_Error && onContactError)
        onContactError(purchase->contactResult);
}

} // namespace VQX::Flow
