/*
 * Keeps a value from 0 to 1 and anchors the handle along its track to match. The setters store
 * their field and end in ShowValue, while presses and drags go through Follow to SetValue, which
 * raises valueChanged if the clamped value differs.
 */
#include "engine/canvas/widgets/Scrollbar.h"

#include "engine/base/Fields.h"

namespace Engine {

ENGINE_COMPONENT(Scrollbar, "Scrollbar");

void Scrollbar::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        valueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue)
{
    value = Clamp01(newValue);
    ShowValue();
}

void Scrollbar::SetHandleSize(float share)
{
    handleSize = Clamp01(share);
    ShowValue();
}

void Scrollbar::SetDirection(Direction newDirection)
{
    direction = newDirection;
    ShowValue();
}

void Scrollbar::SetHandle(Ref<RectTransform> newHandle)
{
    handle = newHandle;
    ShowValue();
}

void Scrollbar::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // A grip outside 0 to handleSize means that the press missed the handle, which is then held by
    // its middle and brought over at once.
    grip = PointerShare(event).value_or(0) - HandleStart();
    if (grip < 0 || grip > handleSize) {
        grip = handleSize / 2;
        Follow(event);
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEvent& event)
{
    event.useDragThreshold = false;
}

void Scrollbar::OnDrag(PointerEvent& event)
{
    Follow(event);
}

void Scrollbar::ListFields(Fields& fields)
{
    Selectable::ListFields(fields);
    FIELDS(fields, value, handleSize, direction, handle);
}

void Scrollbar::ShowValue()
{
    if (BindPart(handle, "Handle"))
        AnchorAlong(*handle, direction, HandleStart(), HandleStart() + handleSize);
}

std::optional<float> Scrollbar::PointerShare(const PointerEvent& event) const
{
    const RectTransform* track = handle ? handle->ParentRect() : nullptr;
    return track ? ShareAlong(*track, direction, event) : std::nullopt;
}

void Scrollbar::Follow(const PointerEvent& event)
{
    const std::optional<float> share = PointerShare(event);
    // This inverts HandleStart: with a size of 0.2, a grip of 0.1 and the pointer at 0.5, the
    // value is 0.4 / 0.8 = 0.5. A handle as long as its track has nowhere to go and would divide
    // by zero.
    if (share && handleSize < 1 && IsInteractable())
        SetValue((*share - grip) / (1 - handleSize));
}

} // namespace Engine
