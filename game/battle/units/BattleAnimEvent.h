#pragma once

#include "game/battle/presentation/effects/OstrelAnimEvent.h"

#include "engine/animation/StateMachineBehaviour.h"

namespace VQX::Battle {

class BattleUnit;

// The animation-event receiver of a unit's model: effect events attach their effects to its unit.
class BattleAnimEvent : public OstrelAnimEvent {
public:
    Ref<BattleUnit> parentUnit;
};

// On states of the unit controllers: tells the unit which state its animator has entered.
class BattleUnitStateMachineBehaviour : public StateBehaviour<BattleUnitStateMachineBehaviour> {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void ListFields(Fields& /*fields*/) {}

    Ref<BattleUnit> unit;
};

} // namespace VQX::Battle
