/*
 * Raises `clicked` at a pointer click, as long as the button is interactable.
 */
#include "engine/canvas/widgets/Button.h"

namespace Engine {

ENGINE_COMPONENT(Button, "Button");

void Button::OnPointerClick(PointerEvent&)
{
    if (IsInteractable())
        clicked.Raise();
}

} // namespace Engine
