/*
 * Turns press, hover and interactable state into one tint on a target graphic. The handlers record
 * a flag and call ShowState, which asks StateTint for the colour. Derived controls override
 * ShowValue, which runs on enabling and after field changes.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/base/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

void Selectable::Tints::ListFields(Fields& fields)
{
    FIELDS(fields, normal, highlighted, pressed, disabled);
}

bool Selectable::IsInteractable() const
{
    return interactable && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    ShowState();
}

void Selectable::SetTints(const Tints& newTints)
{
    tints = newTints;
    ShowState();
}

void Selectable::SetTintTarget(Ref<Graphic> graphic)
{
    // The old graphic would otherwise keep the tint of the last state, since ShowState from now on
    // reaches the new one.
    if (target)
        target->SetTint(Color::White());
    target = graphic;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent&)
{
    isPressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&)
{
    isPressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&)
{
    isPointerInside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&)
{
    isPointerInside = false;
    ShowState();
}

void Selectable::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, interactable, target, tints);
}

void Selectable::OnEnable()
{
    ShowState();
    ShowValue();
}

void Selectable::OnDisable()
{
    // A control disabled in the middle of a press must not look pressed when it is enabled again.
    isPressed = false;
    isPointerInside = false;
    ShowState();
}

void Selectable::OnFieldsChanged()
{
    // Nothing is lost by leaving here, because OnEnable shows both state and value.
    if (!IsActiveAndEnabled())
        return;
    ShowState();
    ShowValue();
}

void Selectable::ShowState()
{
    if (!target)
        target = GetComponent<Graphic>();
    if (target)
        target->SetTint(StateTint());
}

Color Selectable::StateTint() const
{
    // Disabled wins over a press that is still held. Hovering without a press gives the normal
    // tint.
    if (!IsInteractable())
        return tints.disabled;
    if (isPressed)
        return isPointerInside ? tints.pressed : tints.highlighted;
    return tints.normal;
}

} // namespace Engine
