#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Prelude.h"

namespace VQX::Battle {

class BattleUnit;

// On states of the unit controllers: tells the unit which state its animator has entered.
class BattleUnitStateMachineBehaviour : public StateBehaviour<BattleUnitStateMachineBehaviour> {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void ListFields(Fields& /*fields*/) {}

    Ref<BattleUnit> unit;
};

} // namespace VQX::Battle
