#pragma once

#include "game/battle/presentation/effects/OstrelAnimEvent.h"

namespace VQX::Battle {

class BattleUnit;

// The animation-event receiver of a unit's model: effect events attach their effects to its unit. The HUD's
// productions carry one without a unit.
class BattleAnimEvent : public OstrelAnimEvent {
public:
    Ref<BattleUnit> parentUnit;
};

} // namespace VQX::Battle
