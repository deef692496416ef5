/*
 * Supplies what layout groups have in common: padding, alignment, the choice of members and the
 * arithmetic for where content starts. A derived group takes its children from Members and passes
 * the extent of its content to AlignedStart to learn where the first one goes. Changed settings
 * mark the layout dirty and take effect in the next pass.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/base/Fields.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// A disabled LayoutElement does not count, so disabling it brings an ignored child back into the
// group.
bool IsIgnored(RectTransform& child)
{
    const auto element = child.GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->IsIgnored();
}

} // namespace

EnumNames NamesOf(LayoutGroup::Alignment)
{
    using enum LayoutGroup::Alignment;
    static constexpr EnumName Names[] = {
        {TopLeft, "top-left"},
        {Top, "top"},
        {TopRight, "top-right"},
        {Left, "left"},
        {Center, "center"},
        {Right, "right"},
        {BottomLeft, "bottom-left"},
        {Bottom, "bottom"},
        {BottomRight, "bottom-right"},
    };
    return Names;
}

void LayoutGroup::SetPadding(Vector4 newPadding)
{
    padding = newPadding;
    MarkDirty();
}

void LayoutGroup::SetAlignment(Alignment alignment)
{
    align = alignment;
    MarkDirty();
}

void LayoutGroup::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, padding, align);
}

void LayoutGroup::OnEnable()
{
    MarkDirty();
}

void LayoutGroup::OnDisable()
{
    MarkDirty();
}

void LayoutGroup::OnFieldsChanged()
{
    MarkDirty();
}

void LayoutGroup::MarkDirty()
{
    Layout::MarkDirty(OwnRect());
}

std::vector<RectTransform*> LayoutGroup::Members()
{
    std::vector<RectTransform*> members;
    for (RectTransform* child : OwnRect().ActiveChildRects()) {
        if (!IsIgnored(*child))
            members.push_back(child);
    }
    return members;
}

float LayoutGroup::TotalPadding(Axis axis) const
{
    // Padding is stored as left, top, right, bottom, so the two sides of an axis lie two apart.
    return padding[axis] + padding[axis + 2];
}

float LayoutGroup::Room(Axis axis)
{
    return OwnRect().Size()[axis] - TotalPadding(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size)
{
    // With a width of 500, padding 20 and 30, and content of 300, the room is 450 and centred
    // content starts at 20 + 150 * 0.5 = 95. Content larger than the room makes the difference
    // negative, and unless aligned to the start it begins before the padding.
    return padding[axis] + (Room(axis) - size) * AlignmentShare(axis);
}

float LayoutGroup::AlignmentShare(Axis axis) const
{
    const int index = static_cast<int>(align);
    // Relies on the alignments being numbered row by row in threes. A value of 5 is column 2, row
    // 1, which gives shares of 1 along X and 0.5 along Y.
    return (axis == AxisX ? index % 3 : index / 3) / 2.0f;
}

} // namespace Engine
