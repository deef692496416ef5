/*
 * Flips a flag on a click and shows the mark while it is set; setting the current state again does
 * nothing.
 */
#include "engine/canvas/widgets/Toggle.h"

#include "engine/base/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_COMPONENT(Toggle, "Toggle");

void Toggle::SetOn(bool isOn)
{
    if (on == isOn)
        return;
    on = isOn;
    // The mark changes first, so listeners find it in line with the new state.
    ShowValue();
    valueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent& event)
{
    if (IsInteractable())
        SetOn(!on);
    Button::OnPointerClick(event);
}

void Toggle::ListFields(Fields& fields)
{
    Button::ListFields(fields);
    FIELDS(fields, on, mark);
}

void Toggle::ShowValue()
{
    if (BindPart(mark, "Checkmark"))
        mark->SetActive(on);
}

} // namespace Engine
