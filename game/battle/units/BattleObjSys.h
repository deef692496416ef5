#pragma once

#include "game/battle/units/BattleObject.h"

namespace VQX::Battle {

// A bare system object of the battle, with no number of its own.
class BattleObjSys : public BattleObject {
protected:
    void OnCreate() override;
};

} // namespace VQX::Battle
