#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

// Hands its object's pointer events to subscribers. It takes all presses and drags, subscribed to or not, so that none
// reaches an ancestor.
class EventTrigger : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    enum class Kind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag };

    Event<PointerEvent&>& On(Kind kind) { return events.at(static_cast<std::size_t>(kind)); }
    void Clear();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    std::array<Event<PointerEvent&>, static_cast<std::size_t>(Kind::EndDrag) + 1> events;
};

} // namespace Engine
