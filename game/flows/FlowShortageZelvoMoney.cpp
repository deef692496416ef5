/*
 * Shows the shortage dialog and, unless the player turns it down, runs the purchase flow and
 * passes on what came of it.
 */
#include "game/flows/FlowShortageZelvoMoney.h"

#include "engine/base/Outcome.h"
#include "game/flows/FlowEnd.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/costs/SysCmnShortageDialogWindow.h"

namespace VQX::Flow::FlowShortageZelvoMoney {

Task Execute(Settings settings, EndCallback callback)
{
    using Dialog = Menu::SysCmnShortageDialogWindow;
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);

    Outcome<Dialog::Result> answer;
    co_await GameManager::CreateCmnShortageWindow({
        .strTitle = GameManager::GetResidentText("CMN_WINDOW_ZELVO_MONEY_SHORTAGE_TITLE"),
        .strMsg = GameManager::GetResidentText("CMN_WINDOW_ZELVO_MONEY_SHORTAGE_MESSAGE"),
        .costNum = settings.useNum,
        .costType = settings.isPay ? Dialog::CostType::ZelvoMoney_Pay : Dialog::CostType::ZelvoMoney_All,
        .endCallBack = answer.Setter(),
    });
    // The left button declines. That and a dialog without an answer keep the default state,
    // Cancel.
    if (!answer || answer->isPushLeft)
        co_return;

    Outcome<FlowBuyZelvoMoney::Result> purchase;
    co_await FlowBuyZelvoMoney::Execute(purchase.Setter());
    // Any ending of the purchase flow other than a contact error becomes BuyResult, so a caller
    // that needs to know how it went has to look into buyResult.
    if (purchase->state == FlowBuyZelvoMoney::EResultState::Contact_Error)
        result = {.state = EResultState::Contact_Error, .contactResult = purchase->contactResult};
    else
        result = {.state = EResultState::BuyResult, .buyResult = *purchase};
}

} // namespace VQX::Flow::FlowShortageZelvoMoney
