#pragma once

#include "engine/scene/Ref.h"
#include "game/core/define/EffectType.h"

#include <vector>

namespace VQX::Battle {

class BattleUnit;

// One kind of the turn end on the units, in their order: the regeneration of the given kinds, or one kind of damage
// over time (`Poison`, `Bleed`, `BadPoison`; any other deals nothing). Whether any event resulted.
bool _applyTakeRegen(const std::vector<Ref<BattleUnit>>& units, const std::vector<EBtlEffectType>& effects);
bool _applyTakeDot(const std::vector<Ref<BattleUnit>>& units, EBtlEffectType inEffType);

} // namespace VQX::Battle
