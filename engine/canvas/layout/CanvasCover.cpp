#include "engine/canvas/layout/CanvasCover.h"

#include "engine/canvas/Canvas.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(CanvasCover, "CanvasCover");

void CanvasCover::OnEnable()
{
    Cover();
}

// The canvas is fitted to the screen as it is drawn, so its size is looked at again each frame; it seldom changes.
void CanvasCover::OnLateUpdate()
{
    Cover();
}

void CanvasCover::Cover()
{
    RectTransform& rect = OwnRect();
    const Canvas* canvas = Canvas::Around(*GetGameObject());
    const Ref<RectTransform> canvasRect = canvas ? canvas->Root().GetComponent<RectTransform>() : nullptr;
    if (!canvasRect || canvasRect.Get() == &rect)
        return;

    if (rect.Size() != given)
        laidOut = rect.Size();
    if (laidOut.x <= 0 || laidOut.y <= 0)
        return;

    const Vector2 room = canvasRect->Size();
    const float growth = std::max({1.0f, room.x / laidOut.x, room.y / laidOut.y});
    given = laidOut * growth;
    if (rect.Size() != given) {
        rect.SetSize(AxisX, given.x);
        rect.SetSize(AxisY, given.y);
    }
}

} // namespace Engine
