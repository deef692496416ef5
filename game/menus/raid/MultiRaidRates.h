#pragma once

#include "game/data/records/raid/UserMultiRaidEventData.h"
#include "game/menus/raid/dialogs/SysCmnMultiRaidSelQuestWindow.h"

namespace VQX {
class UserMultiRaidQuestData;
}

namespace VQX::Menu {

// What one stamina rate of the event asks of a quest and gives for it, as its button in the stamina choice shows:
// the rate's share of the quest's stamina, truncated; nothing at the first rate for a help request not yet joined,
// unless the battle is a retry; under a campaign, its scale and value, never below 1. The bonuses are whole units.
SysCmnMultiRaidSelQuestWindow::Settings::BtnSetting
RaidRateButton(const UserMultiRaidEventData::ConsumptionRateData& rate, const UserMultiRaidQuestData& quest, int index,
               bool isDefaultStamina);

} // namespace VQX::Menu
