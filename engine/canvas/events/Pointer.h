#pragma once

#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/events/PointerEvent.h"

#include <vector>

namespace Engine {

// Follows one finger and sends the events of its press, movement and release.
class Pointer {
public:
    Pointer(int id, Vector2 position);

    // Whether a control takes the press: the one pressed, unless it ignores it, or else one that can be dragged.
    bool Press();
    void Move(Vector2 position, float dragThreshold);
    void Release();
    // Ends the press without a click.
    void Cancel();

    const PointerEvent& Event() const { return event; }
    // Real seconds since the press.
    double HeldSeconds() const;

private:
    void Hover(Ref<GameObject> hit);
    void BeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent event;
    double pressedAt; // unscaled time
    // The object under the pointer and its ancestors, innermost first.
    std::vector<Ref<GameObject>> hovered;
};

} // namespace Engine
