#pragma once

#include "game/battle/units/BattleObject.h"

namespace VQX::Battle {

// What the battle's units ask of the presentation (`InstallBattleObjectPresentation`), answered from the running
// controller.
BattleObjectPresentation UnitPresentation();

} // namespace VQX::Battle
