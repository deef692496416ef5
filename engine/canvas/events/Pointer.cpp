/*
 * Drives one touch from Press through Move to Release or Cancel and sends the matching handler
 * calls. Press chooses the press and drag targets, Move refreshes the hover and may start a drag,
 * and Release or Cancel ends whatever is still open. The same PointerEvent goes to all handlers,
 * so what one changes in it, such as dragTarget, steers the later steps.
 */
#include "engine/canvas/events/Pointer.h"

#include "engine/canvas/events/Dispatch.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {

using Dispatch::FindTarget;
using Dispatch::Send;

Pointer::Pointer(int id, Vector2 position)
    : event{.pointerId = id, .position = position, .pressPosition = position}, pressedAt(Time::UnscaledElapsed())
{}

double Pointer::HeldSeconds() const
{
    return Time::UnscaledElapsed() - pressedAt;
}

bool Pointer::Press()
{
    const RaycastHit hit = GraphicRaycaster::Foremost(event.position);
    event.camera = hit.camera;
    Hover(hit.object);

    // The two targets are looked up separately and may differ, as with a button inside a scrolled
    // area. BeginDrag settles which of them keeps the pointer.
    event.pressTarget = FindTarget<PressHandler>(hit.object);
    event.dragTarget = FindTarget<DragHandler>(hit.object);
    // Asked before the press, since a control that takes it may stop taking presses at once.
    const bool isTaken = event.pressTarget ? EventSystem::WouldTakePress(*event.pressTarget) : bool(event.dragTarget);
    Send(event.pressTarget, &PressHandler::OnPointerDown, event);
    Send(event.dragTarget, &DragHandler::OnInitializePotentialDrag, event);
    return isTaken;
}

void Pointer::Move(Vector2 position, float dragThreshold)
{
    // Must come before position is overwritten, or the delta would be zero.
    event.delta = position - event.position;
    event.position = position;
    // Also for a finger at rest: what lies under it may have changed.
    Hover(EventSystem::HitAt(position));
    if (event.delta == Vector2{} || !event.dragTarget)
        return;

    // Measured from the press, not from the last move, so slow movement adds up. With a threshold
    // of 10, a press at (0, 0) starts its drag on reaching (6, 8).
    const bool isFarEnough = !event.useDragThreshold || glm::distance(position, event.pressPosition) >= dragThreshold;
    if (!event.isDragging && isFarEnough)
        BeginDrag();
    if (event.isDragging)
        Send(event.dragTarget, &DragHandler::OnDrag, event);
}

void Pointer::Release()
{
    const Ref<GameObject> pressed = event.pressTarget;
    // Decided before OnPointerUp runs, as that handler may change the event or the objects. It
    // uses the hit of the last hover, without a new raycast. An object that handles both press and
    // drag can still get its click after a drag.
    const bool isClick = pressed && FindTarget<PressHandler>(event.hit) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (isClick)
        Send(pressed, &PressHandler::OnPointerClick, event);
    EndDrag();
    Hover({});
}

void Pointer::Cancel()
{
    // Leaving first tells the controls that decide their click at the release that this is none.
    Hover({});
    EndPress();
    EndDrag();
}

// Sends exits and enters only for the difference between the old and new chains. Moving from one
// child to its sibling leaves their parent undisturbed; an empty hit exits everything.
void Pointer::Hover(Ref<GameObject> hit)
{
    event.hit = hit;
    std::vector<Ref<GameObject>> chain;
    for (Ref<GameObject> object = hit; object; object = object->Parent())
        chain.push_back(object);

    // Stored before any handler runs, and both loops use local lists, so a handler that leads back
    // here cannot disturb them.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered, chain);
    for (const Ref<GameObject>& object : before) {
        if (std::ranges::count(chain, object) == 0)
            Send(object, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<GameObject>& object : chain) {
        if (std::ranges::count(before, object) == 0)
            Send(object, &HoverHandler::OnPointerEnter, event);
    }
}

void Pointer::BeginDrag()
{
    event.isDragging = true;
    // Another object takes the pointer over, so the pressed one gets its exit and up now. With its
    // target cleared, Release finds no click.
    if (event.pressTarget != event.dragTarget) {
        Send(event.pressTarget, &HoverHandler::OnPointerExit, event);
        EndPress();
    }
    Send(event.dragTarget, &DragHandler::OnBeginDrag, event);
}

void Pointer::EndPress()
{
    Send(event.pressTarget, &PressHandler::OnPointerUp, event);
    event.pressTarget = {};
}

void Pointer::EndDrag()
{
    // A press that never became a drag gets no OnEndDrag. The flag is still set while the handler
    // runs.
    if (event.isDragging)
        Send(event.dragTarget, &DragHandler::OnEndDrag, event);
    event.isDragging = false;
}

} // namespace Engine
