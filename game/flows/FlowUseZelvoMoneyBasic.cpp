/*
 * Confirms a price in premium currency, then compares it with the balance and, if that is too low,
 * hands over to the shortage flow. A refusal keeps the default Cancel. The shortage flow's result
 * travels inside this one's, except that a contact error is raised to the top level.
 */
#include "game/flows/FlowUseZelvoMoneyBasic.h"

#include "game/core/save/SpendingState.h"
#include "game/data/player/UserData.h"
#include "game/flows/Consumption.h"
#include "game/flows/FlowEnd.h"

namespace VQX::Flow::FlowUseZelvoMoneyBasic {
namespace {

using UseType = ConsumptionDialog::UseType;

// isPay wins over isZelvoMoneyShowAll when both are set.
UseType UseTypeOf(const Settings& settings)
{
    if (settings.isPay)
        return UseType::ZelvoMoney_Pay;
    return settings.isZelvoMoneyShowAll ? UseType::ZelvoMoney_ShowAll : UseType::ZelvoMoney_All;
}

int Balance(bool isPaidOnly)
{
    const UserData& player = GameManager::GetUserData();
    return isPaidOnly ? player.ZelvoMoney_Pay() : player.ZelvoMoney();
}

} // namespace

Task Execute(Settings settings, EndCallback callback)
{
    Result result;
    const auto report = ReportAtEnd(std::move(callback), result);
    IsSpendingZelvoMoney() = true;
    // Clears the flag on each way out. It is declared after `report`, so it is destroyed first,
    // and the flag is already down when the callback runs.
    const ScopeExit endSpending([] { IsSpendingZelvoMoney() = false; });

    Outcome<bool> isConfirmed;
    co_await ConfirmConsumption({.strTitle = settings.strTitle,
                                 .strAction = settings.strAction,
                                 .strOption = settings.strOption,
                                 .useNum = settings.useNum,
                                 .useType = UseTypeOf(settings)},
                                isConfirmed);
    if (!*isConfirmed)
        co_return;

    // Holding exactly the price is enough. With 30 paid out of 100 in all, a price of 50 passes
    // without isPay and fails with it.
    if (Balance(settings.isPay) >= settings.useNum) {
        result.state = EResultState::Success;
        co_return;
    }

    Outcome<FlowShortageZelvoMoney::Result> shortage;
    co_await FlowShortageZelvoMoney::Execute({.useNum = settings.useNum, .isPay = settings.isPay}, shortage.Setter());
    if (shortage->state == FlowShortageZelvoMoney::EResultState::Contact_Error)
        result = {.state = EResultState::Contact_Error, .contactResult = shortage->contactResult};
    else
        result = {.state = EResultState::ShortageResult, .shortageFlowResult = *shortage};
}

} // namespace VQX::Flow::FlowUseZelvoMoneyBasic
