/*
 * Both flows end without waiting on anything: the purchase answers with a default result, and the
 * reversion check hands its default result to ReportAtEnd.
 */
#include "game/title/flows/FlowBuyZelvoMoney.h"

#include "engine/base/Log.h"
#include "game/core/save/PrefsData.h"
#include "game/title/flows/FlowEnd.h"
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
    // Const, so nothing that follows can turn the report into an error.
    const Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    PrefsData::DATA_ZELVO_TRANS_ID pending;
    PrefsData::LoadZelvoTransIdData(pending);
    Kavo::Purchase::AlreadyOwnedInfo();
    if (!Kavo::Purchase::IsActive())
        Kavo::Purchase::AlreadyOwnedInfo();
    co_return;
}

} // namespace VQX::Flow
