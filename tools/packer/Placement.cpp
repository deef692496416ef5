/*
 * Replaces the short placement attributes of objects by a RectTransform or Transform element.
 * WorkOutPlacements walks down from a holder: it first puts the siblings in order, then gives each
 * object its transform, then descends into that object with the space it settled on. TransformOf
 * picks the flat or the 3D variant and adds scale and rotation, which both share. The attributes
 * are erased only after the transform has been computed from them.
 */
#include "tools/packer/Placement.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

using namespace Engine;

namespace {

// SetVector leaves out a value equal to its usual one, so DefaultSize and Middle must match what a
// RectTransform has when nothing is set.
constexpr Vector2 DefaultSize{100, 100};
constexpr Vector2 Middle{0.5f, 0.5f};
constexpr float LastLayer = 31;

struct Anchors {
    Vector2 min;
    Vector2 max;
};

// Vertical anchors run upwards: 0 is the bottom and 1 the top. Equal min and max on an axis pin
// the object to a point there; different ones stretch it.
constexpr std::pair<std::string_view, Anchors> AnchorPresets[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

// The attribute's numbers, of which there must be one of the given counts; none when it is absent or empty.
std::vector<float> NumbersOf(const Markup& object, std::string_view name, std::initializer_list<size_t> counts)
{
    const Markup::Attribute* attribute = object.Find(name);
    std::vector<float> numbers = attribute ? ParseNumbers(*attribute) : std::vector<float>();
    // Numbers can only be present when the attribute was found, so the pointer is not null where
    // the error uses it.
    if (!numbers.empty() && std::ranges::count(counts, numbers.size()) == 0)
        throw ContentError(attribute->place, fmt::format("\"{}\" takes {} numbers", name, fmt::join(counts, " or ")));
    return numbers;
}

Vector2 PairOf(const Markup& object, std::string_view name, Vector2 fallback)
{
    const std::vector<float> numbers = NumbersOf(object, name, {1, 2});
    // A single number serves for both axes: "40" gives (40, 40), because front and back are then
    // the same element.
    return numbers.empty() ? fallback : Vector2(numbers.front(), numbers.back());
}

Vector3 PositionOf(const Markup& object)
{
    std::vector<float> numbers = NumbersOf(object, "pos", {2, 3});
    // Fills a missing depth with 0, and gives (0, 0, 0) when there is no position at all.
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Anchors AnchorsOf(const Markup& object)
{
    // An object with a size, or with a position but no inset, is centred by default; any other
    // fills its parent. So pos="10 20" alone means "center", while pos together with inset means
    // "stretch".
    const bool isSized = !object.Get("size").empty() || (!object.Get("pos").empty() && !object.Has("inset"));
    std::string name = object.Get("anchor");
    if (name.empty())
        name = isSized ? "center" : "stretch";
    for (const auto& [preset, anchors] : AnchorPresets) {
        if (preset == name)
            return anchors;
    }
    // Both default names are in the table, so a name that gets here was written in the attribute.
    // A leading letter marks it as a misspelt preset; anything else is read as numbers.
    if (std::isalpha(static_cast<unsigned char>(name.front())))
        throw ContentError(object.Find("anchor")->place, fmt::format("unknown anchor \"{}\"", name));
    const std::vector<float> numbers = NumbersOf(object, "anchor", {2, 4});
    // Two numbers are used for both corners: "0.5 1" pins the object to the middle of the top
    // edge. With four, the first pair is min and the second max.
    return {{numbers.at(0), numbers.at(1)}, {numbers[numbers.size() - 2], numbers.back()}};
}

// Left, top, right and bottom, from one, two or four numbers.
Vector4 InsetsOf(const Markup& object)
{
    const std::vector<float> numbers = NumbersOf(object, "inset", {1, 2, 4});
    Vector4 insets(0);
    for (int side = 0; side < 4 && !numbers.empty(); ++side)
        insets[side] = numbers[static_cast<size_t>(side) % numbers.size()];
    return insets;
}

// Leaves out what the component has anyway.
void SetVector(Markup& transform, std::string key, Vector2 value, Vector2 usual)
{
    if (value != usual)
        transform.Set(std::move(key), fmt::format("{} {}", value.x, value.y));
}

void SetVector(Markup& transform, std::string key, Vector3 value, Vector3 usual)
{
    if (value != usual)
        transform.Set(std::move(key), fmt::format("{} {} {}", value.x, value.y, value.z));
}

Markup RectTransformOf(const Markup& object)
{
    const Anchors anchors = AnchorsOf(object);
    const Vector4 insets = InsetsOf(object);
    // Regroups the sides by axis: the low ends are left and bottom, the high ends right and top,
    // as vertical coordinates grow upwards.
    const Vector2 lowInset{insets[0], insets[3]};
    const Vector2 highInset{insets[2], insets[1]};

    Vector2 pivot = anchors.min;
    // On a pinned axis the pivot sits at the anchor, so a "top-left" object touches that corner
    // with its own, at pivot (0, 1). A stretched axis pivots in its middle. An explicit pivot
    // overrides both.
    for (int axis = 0; axis < 2; ++axis)
        pivot[axis] = anchors.min[axis] == anchors.max[axis] ? anchors.min[axis] : 0.5f;
    pivot = PairOf(object, "pivot", pivot);

    Vector3 position = PositionOf(object);
    Vector2 size = PairOf(object, "size", DefaultSize);
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.min[axis] == anchors.max[axis])
            continue;
        // On a stretched axis the size is the difference from the anchors' span, and replaces any
        // given size. Insets of 10 and 30 with pivot 0.5 give size -40 and position 10 - 20 = -10.
        // Starting at 0 avoids "-0" when there are no insets. The pivot must be final by now.
        size[axis] = 0 - lowInset[axis] - highInset[axis];
        position[axis] += lowInset[axis] + size[axis] * pivot[axis];
    }

    Markup transform{.tag = "RectTransform", .place = object.place};
    SetVector(transform, "anchorMin", anchors.min, Middle);
    SetVector(transform, "anchorMax", anchors.max, Middle);
    SetVector(transform, "pivot", pivot, Middle);
    SetVector(transform, "anchoredPosition", Vector2(position), Vector2(0));
    SetVector(transform, "sizeDelta", size, DefaultSize);
    // The anchored position holds two numbers, so the depth is written separately.
    SetVector(transform, "position", {0, 0, position.z}, Vector3(0));
    return transform;
}

Markup PlainTransformOf(const Markup& object)
{
    for (const std::string_view flat : {"anchor", "size", "inset", "pivot"}) {
        if (object.Has(flat))
            throw ContentError(object.Find(flat)->place, fmt::format("a 3D object has no \"{}\"", flat));
    }
    Markup transform{.tag = "Transform", .place = object.place};
    SetVector(transform, "position", PositionOf(object), Vector3(0));
    return transform;
}

Markup TransformOf(const Markup& object, const std::string& space)
{
    if (space != "ui" && space != "3d")
        throw ContentError(object.place, "\"space\" is either ui or 3d");
    Markup transform = space == "ui" ? RectTransformOf(object) : PlainTransformOf(object);

    std::vector<float> scale = NumbersOf(object, "scale", {1, 2, 3});
    // One number scales all axes alike; "2 3" becomes (2, 3, 1), and no number at all gives (1, 1,
    // 1).
    scale.resize(3, scale.size() == 1 ? scale.front() : 1.0f);
    SetVector(transform, "scale", {scale[0], scale[1], scale[2]}, Vector3(1));

    std::vector<float> angles = NumbersOf(object, "rotation", {1, 3});
    // Missing angles are filled in at the front, so a single number turns around z: "90" becomes
    // (0, 0, 90).
    angles.insert(angles.begin(), 3 - angles.size(), 0.0f);
    SetVector(transform, "rotation", {angles[0], angles[1], angles[2]}, Vector3(0));
    return transform;
}

void WorkOutPlacement(Markup& object, const std::string& space)
{
    for (const Markup& child : object.children) {
        if (child.tag == "Transform" || child.tag == "RectTransform")
            throw ContentError(child.place, "place the object by its own attributes: anchor, pos, size...");
    }
    object.children.insert(object.children.begin(), TransformOf(object, space));

    object.GetFlag("active");
    if (const float layer = object.GetNumber("layer"); layer < 0 || layer > LastLayer)
        throw ContentError(object.Find("layer")->place, fmt::format("layers run from 0 to {}", LastLayer));
    // Has to come after TransformOf, which reads the attributes dropped here.
    std::erase_if(object.attributes, [](const Markup::Attribute& attribute) {
        return attribute.name != "name" && attribute.name != "active" && attribute.name != "tag" &&
               attribute.name != "layer";
    });
}

void OrderSiblings(Markup& holder)
{
    std::vector<Markup>& children = holder.children;
    const auto asksForPlace = [](const Markup& child) { return child.tag == "object" && child.Has("sibling"); };
    // Handles one request at a time and searches afresh, since erasing and inserting invalidate
    // iterators. It ends because each pass removes one "sibling" attribute. Later requests may
    // shift earlier ones: if B and C both ask for 0, the order becomes C, B.
    for (auto child = std::ranges::find_if(children, asksForPlace); child != children.end();
         child = std::ranges::find_if(children, asksForPlace)) {
        Markup moved = std::move(*child);
        children.erase(child);
        const auto firstObject = std::ranges::find(children, "object", &Markup::tag);
        const auto place = static_cast<ptrdiff_t>(moved.GetNumber("sibling"));
        moved.Remove("sibling");
        // Places count from the first object, so components ahead of it, such as the transform,
        // stay in front. Too small or too large a number means the first or last place; with no
        // other object left, the child goes to the end.
        children.insert(firstObject + Clamp<ptrdiff_t>(place, 0, children.end() - firstObject), std::move(moved));
    }
}

} // namespace

bool IsObjectAttribute(std::string_view name)
{
    constexpr std::string_view Names[] = {"name",  "active", "tag",   "layer",    "anchor", "pos",     "size",
                                          "inset", "pivot",  "scale", "rotation", "space",  "sibling", "slot"};
    return std::ranges::find(Names, name) != std::end(Names);
}

void WorkOutPlacements(Markup& holder, const std::string& space)
{
    OrderSiblings(holder);
    for (Markup& object : holder.children) {
        if (object.tag != "object")
            continue;
        // Copied out before WorkOutPlacement erases "space", because the object's children inherit
        // it.
        const std::string ownSpace = object.Get("space", space);
        WorkOutPlacement(object, ownSpace);
        WorkOutPlacements(object, ownSpace);
    }
}

} // namespace Packer
