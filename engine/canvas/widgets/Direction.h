#pragma once

#include "engine/base/EnumNames.h"
#include "engine/canvas/layout/Layout.h"

#include <optional>

namespace Engine {

struct PointerEvent;

// The way in which the value of a slider or scroll bar grows.
enum class Direction { Right, Left, Up, Down };
EnumNames NamesOf(Direction);

Axis AxisOf(Direction direction);

// Where the pointer is along `track`: 0 at its start and 1 at its end, and beyond these outside it.
std::optional<float> ShareAlong(const RectTransform& track, Direction direction, const PointerEvent& event);

// Anchors `part` to this stretch of its parent, and leaves it as it is across the direction.
void AnchorAlong(RectTransform& part, Direction direction, float from, float to);

} // namespace Engine
