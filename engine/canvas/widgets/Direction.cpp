/*
 * Translates between a share from 0 to 1 and a place on a rectangle, for each of four directions.
 * Left and down are handled as right and up with the share mirrored.
 */
#include "engine/canvas/widgets/Direction.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/PointerEvent.h"

namespace Engine {

namespace {

bool IsReversed(Direction direction)
{
    return direction == Direction::Left || direction == Direction::Down;
}

} // namespace

EnumNames NamesOf(Direction)
{
    using enum Direction;
    static constexpr EnumName Names[] = {{Right, "right"}, {Left, "left"}, {Up, "up"}, {Down, "down"}};
    return Names;
}

Axis AxisOf(Direction direction)
{
    return direction == Direction::Right || direction == Direction::Left ? AxisX : AxisY;
}

std::optional<float> ShareAlong(const RectTransform& track, Direction direction, const PointerEvent& event)
{
    const Axis axis = AxisOf(direction);
    const Rect rect = track.GetRect();
    const std::optional<Vector2> point = track.ScreenToLocal(event.position, event.camera.Get());
    // An empty track has no share, and would divide by zero.
    if (!point || rect.Size()[axis] <= 0)
        return std::nullopt;
    // On a track from -50 to 50, a point at 25 gives 0.75, or 0.25 if the direction is left.
    const float share = (*point - rect.Min())[axis] / rect.Size()[axis];
    return IsReversed(direction) ? 1 - share : share;
}

void AnchorAlong(RectTransform& part, Direction direction, float from, float to)
{
    const Axis axis = AxisOf(direction);
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    // Mirroring also swaps the ends, which keeps the minimum below the maximum: 0.25 to 0.5
    // becomes 0.5 to 0.75.
    min[axis] = IsReversed(direction) ? 1 - to : from;
    max[axis] = IsReversed(direction) ? 1 - from : to;
    part.SetAnchors(min, max);
}

} // namespace Engine
