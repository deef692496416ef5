#pragma once

#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleUnitShow.h"

namespace VQX::Battle {

// What the battle's units ask of the presentation (`InstallBattleObjectPresentation`), answered from the running
// controller.
BattleObjectPresentation UnitPresentation();
// What their models and motions ask of it (`InstallBattleUnitShow`): animation events and the effect pool's effects.
BattleUnitShow UnitShow();

} // namespace VQX::Battle
