#pragma once

#include "engine/base/Fault.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/EnabledComponents.h"

#include <vector>

// Finding and calling the pointer handlers of objects.
namespace Engine::Dispatch {

// The nearest object, from `hit` upwards, that has such a handler.
template <class Handler>
Ref<GameObject> FindTarget(Ref<GameObject> hit)
{
    for (Ref<GameObject> object = hit; object; object = object->Parent()) {
        if (!EnabledComponents<Handler>(*object).empty())
            return object;
    }
    return {};
}

// A handler that throws is a fault, and does not keep the event from the others.
template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*hook)(PointerEvent&), PointerEvent& event)
{
    if (!target)
        return;
    for (Handler* handler : EnabledComponents<Handler>(*target)) {
        if (target)
            RunGuarded("pointer event", [&] { (handler->*hook)(event); });
    }
}

} // namespace Engine::Dispatch
