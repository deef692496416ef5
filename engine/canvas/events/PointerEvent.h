#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;
class GameObject;

// One pointer from its press to its release. Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    // Notches of the wheel, for OnWheel; positive away from the player.
    float wheel = 0;

    // The object under the pointer now.
    Ref<GameObject> hit;
    // The camera of the canvas that was pressed; empty for an overlay.
    Ref<Camera> camera;
    Ref<GameObject> pressTarget;
    // A handler may clear this to detach the drag.
    Ref<GameObject> dragTarget;

    bool isDragging = false;
    // Cleared in OnInitializePotentialDrag by a control that follows the smallest movement.
    bool useDragThreshold = true;
};

// An event goes to the nearest object, from the one that was hit upwards, with an enabled component of its kind.
// A release brings, in this order: up, click, end of drag, exit.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    // Also comes when another object takes the pointer over for a drag, and when the touch is cancelled.
    virtual void OnPointerUp(PointerEvent&) {}
    // The pointer was released over the object that it pressed.
    virtual void OnPointerClick(PointerEvent&) {}
    // False while the control would ignore a press. It is only asked; it does not keep the events away.
    virtual bool TakesPress() const { return true; }

protected:
    ~PressHandler() = default;
};

// Unlike the others, these reach the object that was hit and all its ancestors.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // At the press, before any movement.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Engine
