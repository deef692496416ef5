#pragma once

#include "engine/base/Outcome.h"
#include "game/ui/menu/dialogs/costs/SysCmnConsumptionDialogWindow.h"

namespace VQX::Flow {

using ConsumptionDialog = Menu::SysCmnConsumptionDialogWindow;

// Asks the player to confirm a cost. A dialog that ends unanswered is a refusal.
Task ConfirmConsumption(ConsumptionDialog::Settings settings, Outcome<bool> isConfirmed);

} // namespace VQX::Flow
