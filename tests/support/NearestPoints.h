#pragma once

#include "engine/base/Math.h"

namespace Engine::Testing {

// The point of the segment from `a` to `b` nearest to `point`; `a` where the segment has no length.
Vector3 NearestOnSegment(Vector3 point, Vector3 a, Vector3 b);

// The point of the triangle `a`, `b`, `c` nearest to `point`: within it, straight above or below, or on the nearest of
// its edges or corners. A triangle with no area is taken by its edges.
Vector3 NearestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

} // namespace Engine::Testing
