/*
 * Arranges children one after another along one axis and aligns them separately across the other.
 * Measuring and arranging both start by turning the members into a list of size wishes, so what
 * the group asks for and what it hands out rest on the same numbers. Along the line the wishes add
 * up and compete for the room; across it the largest one counts and members don't affect one
 * another. The setters only store their values and mark the layout dirty.
 */
#include "engine/canvas/layout/LineLayout.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(HorizontalLayout, "HorizontalLayout");
ENGINE_COMPONENT(VerticalLayout, "VerticalLayout");

void LineLayout::SetSpacing(float newSpacing)
{
    spacing = newSpacing;
    MarkDirty();
}

void LineLayout::SetControl(bool width, bool height)
{
    controlWidth = width;
    controlHeight = height;
    MarkDirty();
}

void LineLayout::SetExpand(bool width, bool height)
{
    expandWidth = width;
    expandHeight = height;
    MarkDirty();
}

LayoutSize LineLayout::Measure(Axis axis)
{
    LayoutSize total = Combine(Wishes(Members(), axis), axis);
    total.min += TotalPadding(axis);
    total.preferred += TotalPadding(axis);
    return total;
}

void LineLayout::Arrange(Axis axis)
{
    if (axis == lineAxis)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LineLayout::ListFields(Fields& fields)
{
    LayoutGroup::ListFields(fields);
    FIELDS(fields, spacing, controlWidth, controlHeight, expandWidth, expandHeight);
}

// A member whose size is not controlled wishes for its present size as both minimum and preferred,
// so later growing between the two cannot change it. The result has the same order and length as
// the members, which the arranging methods rely on when they index both.
std::vector<LayoutSize> LineLayout::Wishes(const std::vector<RectTransform*>& members, Axis axis) const
{
    std::vector<LayoutSize> wishes;
    wishes.reserve(members.size());
    for (RectTransform* member : members) {
        const float ownSize = member->Size()[axis];
        LayoutSize wish = Controls(axis) ? Layout::Measure(*member, axis) : LayoutSize{ownSize, ownSize, 0};
        // Expanding raises the flexible share to at least 1, and a member that already asks for
        // more keeps its larger share.
        if (Expands(axis))
            wish.flexible = std::max(wish.flexible, 1.0f);
        wishes.push_back(wish);
    }
    return wishes;
}

LayoutSize LineLayout::Combine(const std::vector<LayoutSize>& wishes, Axis axis) const
{
    const bool along = axis == lineAxis;
    const auto join = [along](float total, float part) { return along ? total + part : std::max(total, part); };
    // Three members have two gaps. The check for an empty list matters because the size is
    // unsigned, and 0 - 1 would wrap around to a huge number.
    const float gaps = along && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;

    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& wish : wishes) {
        total.min = join(total.min, wish.min);
        total.preferred = join(total.preferred, wish.preferred);
        total.flexible = join(total.flexible, wish.flexible);
    }
    return total;
}

void LineLayout::ArrangeAlong(Axis axis)
{
    const std::vector<RectTransform*> members = Members();
    const std::vector<LayoutSize> wishes = Wishes(members, axis);
    const LayoutSize total = Combine(wishes, axis);

    // Everyone gets the minimum, then grows evenly towards the preferred size, then shares what is still left.
    const float room = Room(axis);
    // With a minimum of 100, a preferred size of 200 and a room of 150, growth is 0.5 and members
    // stop halfway between their two sizes. The comparison also keeps the division from being by
    // zero when nobody can grow.
    const float growth = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    // Spare room is handed out only if somebody is flexible. Otherwise it stays outside the line,
    // and the alignment decides where it goes.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    float start = AlignedStart(axis, Lerp(total.min, total.preferred, growth) + spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSize& wish = wishes[i];
        const float share = spare > 0 ? spare * wish.flexible / total.flexible : 0;
        const float cell = Lerp(wish.min, wish.preferred, growth) + share;
        // An uncontrolled member still gets a widened cell but keeps its size inside it. In a cell
        // of 80, a member of 50 with centre alignment is shifted by 15.
        const float size = Controls(axis) ? cell : wish.preferred;
        members[i]->PlaceFromTopLeft(axis, start + (cell - size) * AlignmentShare(axis), size);
        start += cell + spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis)
{
    const std::vector<RectTransform*> members = Members();
    const std::vector<LayoutSize> wishes = Wishes(members, axis);
    const float room = Room(axis);

    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSize& wish = wishes[i];
        // An uncontrolled member has equal bounds here, so the clamp returns its own size even
        // when the room is smaller.
        const float largest = Controls(axis) && wish.flexible > 0 ? room : wish.preferred;
        const float size = Clamp(room, wish.min, largest);
        members[i]->PlaceFromTopLeft(axis, AlignedStart(axis, size), size);
    }
}

} // namespace Engine
