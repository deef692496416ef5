/*
 * Holds size wishes and hands them to the layout pass through Measure. Setters, enabling,
 * disabling and field changes all mark the layout dirty, because the pass visits only what was
 * marked.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(LayoutElement, "LayoutElement");

void LayoutElement::SetIgnored(bool ignored)
{
    // Not read by Measure; LayoutGroup::Members checks it to leave the child out.
    ignore = ignored;
    MarkDirty();
}

void LayoutElement::SetMin(Vector2 size)
{
    min = size;
    MarkDirty();
}

void LayoutElement::SetPreferred(Vector2 size)
{
    preferred = size;
    MarkDirty();
}

void LayoutElement::SetFlexible(Vector2 shares)
{
    flexible = shares;
    MarkDirty();
}

LayoutSize LayoutElement::Measure(Axis axis)
{
    // Coordinates of -1 pass through unchanged, and Layout::Measure then falls back on the
    // object's other sources.
    return {.min = min[axis], .preferred = preferred[axis], .flexible = flexible[axis]};
}

void LayoutElement::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, ignore, min, preferred, flexible);
}

void LayoutElement::OnEnable()
{
    MarkDirty();
}

void LayoutElement::OnDisable()
{
    MarkDirty();
}

void LayoutElement::OnFieldsChanged()
{
    MarkDirty();
}

void LayoutElement::MarkDirty()
{
    Layout::MarkDirty(*GetTransform());
}

} // namespace Engine
