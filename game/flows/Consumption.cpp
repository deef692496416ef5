/*
 * Opens the cost dialog and turns its answer into one bool, set for a cancel as for a consent.
 */
#include "game/flows/Consumption.h"

namespace VQX::Flow {

// `isConfirmed` is filled before this task ends by itself, so a caller that has awaited it may
// read the cell.
Task ConfirmConsumption(ConsumptionDialog::Settings settings, Outcome<bool> isConfirmed)
{
    Outcome<ConsumptionDialog::Result> answer;
    settings.endCallBack = answer.Setter();
    co_await GameManager::CreateCmnConsumptionWindow(std::move(settings));
    isConfirmed.Set(answer && !answer->isCancel);
}

} // namespace VQX::Flow
