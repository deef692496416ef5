#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

namespace VQX::Battle {
class BattleUnit;
}

// Where a point of the 3D battle shows on a HUD canvas: through the battle's main camera into the local space of the
// canvas that holds the object. Every function answers false when there is no battle or no projection, and then leaves
// the result as it was.
namespace VQX::Battle::HudProjection {

enum class EUnitPoint {
    Info,      // where the unit's over-head panel sits
    Selection, // where its target cursor sits
};

bool WorldPointOnCanvas(Vector3& outLocal, Vector3 world, const GameObject& onCanvas);
// Seen by the battle's main camera and taken back into the world by the UI camera at the same screen depth.
bool WorldPointToUIWorld(Vector3& outWorld, Vector3 world);
// The unit's position plus the point's offset from its sequence parameters, turned by the unit's local rotation.
bool UnitPointOnCanvas(Vector3& outLocal, BattleUnit& unit, EUnitPoint point, const GameObject& onCanvas);
// The transform's position plus the offset turned into its world directions (rotation only).
bool TransformPointOnCanvas(Vector3& outLocal, const Transform* target, Vector3 offset, const GameObject& onCanvas);

} // namespace VQX::Battle::HudProjection
