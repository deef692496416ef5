/*
 * Forwards pointer callbacks to subscribers: each handler raises the slot of its matching Kind.
 * The PointerEvent goes on by reference, so a subscriber shares it with the sender and can, for
 * instance, clear dragTarget to detach the drag.
 */
#include "engine/canvas/events/EventTrigger.h"

namespace Engine {

ENGINE_COMPONENT(EventTrigger, "EventTrigger");

void EventTrigger::Clear()
{
    // Empties the slots but keeps them, since On indexes the array by Kind.
    for (auto& event : events)
        event.Clear();
}

void EventTrigger::OnPointerDown(PointerEvent& event)
{
    On(Kind::PointerDown).Raise(event);
}

void EventTrigger::OnPointerUp(PointerEvent& event)
{
    On(Kind::PointerUp).Raise(event);
}

void EventTrigger::OnPointerClick(PointerEvent& event)
{
    On(Kind::PointerClick).Raise(event);
}

void EventTrigger::OnPointerEnter(PointerEvent& event)
{
    On(Kind::PointerEnter).Raise(event);
}

void EventTrigger::OnPointerExit(PointerEvent& event)
{
    On(Kind::PointerExit).Raise(event);
}

void EventTrigger::OnBeginDrag(PointerEvent& event)
{
    On(Kind::BeginDrag).Raise(event);
}

void EventTrigger::OnDrag(PointerEvent& event)
{
    On(Kind::Drag).Raise(event);
}

void EventTrigger::OnEndDrag(PointerEvent& event)
{
    On(Kind::EndDrag).Raise(event);
}

} // namespace Engine
