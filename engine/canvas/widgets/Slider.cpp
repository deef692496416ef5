/*
 * Holds a number between min and max and anchors the fill and handle at its normalised share.
 * Pointer input becomes a share of the track, then a number in Follow, and SetValue raises
 * valueChanged if the stored result differs.
 */
#include "engine/canvas/widgets/Slider.h"

#include "engine/base/Fields.h"

#include <cmath>

namespace Engine {

ENGINE_COMPONENT(Slider, "Slider");

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        valueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    // A stored NaN would compare unequal to itself, so SetValue would raise valueChanged on every
    // call.
    if (std::isnan(newValue))
        return;
    value = Clamp(whole ? std::round(newValue) : newValue, min, max);
    ShowValue();
}

float Slider::NormalizedValue() const
{
    // An empty range reads as 0 instead of dividing by zero.
    return max > min ? Clamp01((value - min) / (max - min)) : 0;
}

void Slider::SetRange(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
    // Brings the old value into the new range: 8 becomes 5 when the range shrinks to 0 to 5, and
    // listeners hear of it.
    SetValue(value);
}

void Slider::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    const bool isOnHandle = handle && handle->ContainsScreenPoint(event.position, event.camera.Get());
    // Grasping the handle at 0.53 while the value stands at 0.5 keeps a grip of 0.03, which Follow
    // subtracts again. A press elsewhere has no grip and moves the value at once.
    grip = isOnHandle ? PointerShare(event).value_or(NormalizedValue()) - NormalizedValue() : 0;
    if (!isOnHandle)
        Follow(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event)
{
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEvent& event)
{
    Follow(event);
}

void Slider::ListFields(Fields& fields)
{
    Selectable::ListFields(fields);
    FIELDS(fields, value, min, max, whole, direction, fill, handle);
}

void Slider::ShowValue()
{
    const float share = NormalizedValue();
    if (BindPart(fill, "Fill"))
        AnchorAlong(*fill, direction, 0, share);
    if (BindPart(handle, "Handle"))
        AnchorAlong(*handle, direction, share, share);
}

std::optional<float> Slider::PointerShare(const PointerEvent& event)
{
    const Ref<RectTransform> part = handle ? handle : fill;
    const RectTransform* track = part ? part->ParentRect() : nullptr;
    return ShareAlong(track ? *track : OwnRect(), direction, event);
}

void Slider::Follow(const PointerEvent& event)
{
    const std::optional<float> share = PointerShare(event);
    if (share && IsInteractable())
        SetValue(Lerp(min, max, *share - grip));
}

} // namespace Engine
