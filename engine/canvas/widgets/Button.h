#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/widgets/Selectable.h"

namespace Engine {

// The stock push button.
class Button : public Selectable {
public:
    Event<> clicked;

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace Engine
