#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

namespace VQX::Battle {

class BattleAnimEvent;
class BattleUnit;

namespace BattleSeqParam {
struct UnitParam;
}

// What a unit's model and motions ask of the battle's presentation: the receiver of its animations' events, and the
// effects at its feet and of its death, which the presentation's effect pool plays. Installed once as the library
// loads; each may be absent, and the unit then goes without.
struct BattleUnitShow {
    // Gets or adds the animation-event receiver on the unit's animated object, and tells it its unit.
    std::function<Ref<BattleAnimEvent>(GameObject& animated, BattleUnit& unit)> attachAnimEvent;
    // The effect at the feet of a unit in costume, shown only under the idle camera, or the glow of an enemy model
    // that has one.
    std::function<void(BattleUnit& unit, bool hasCostumeBody, const std::string& modelId)> spawnFootEffect;
    // The death effect of the unit's parameters, at its death place, and the death's sound. It answers whether the
    // effect still plays: an empty answer when there is none.
    std::function<std::function<bool()>(BattleUnit& unit, const BattleSeqParam::UnitParam& param)> spawnDeathEffect;
    // Ends every effect on the unit.
    std::function<void(BattleUnit& unit)> stopEffects;
};
const BattleUnitShow& GetBattleUnitShow();
void InstallBattleUnitShow(BattleUnitShow show);

} // namespace VQX::Battle
