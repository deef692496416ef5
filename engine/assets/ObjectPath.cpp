/*
 * Finds the one object element that a slash-separated path means. A leading slash or dot steps
 * first fix where to start; from there the search moves outwards, and at each level an exact path
 * below the element goes before a match that begins deeper down. Links use it while only the
 * markup tells how objects are nested.
 */
#include "engine/assets/ObjectPath.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using Steps = std::span<const std::string>;

bool IsObjectNamed(const Markup& element, std::string_view name)
{
    const Markup::Attribute* given = element.tag == "object" ? element.Find("name") : nullptr;
    return given && given->value == name;
}

// Tries every branch: if two children are called A and only the second holds B, the path A/B still
// finds it. Without steps the object itself is the result.
const Markup* Follow(const Markup& object, Steps steps)
{
    if (steps.empty())
        return &object;
    for (const Markup& child : object.children) {
        if (const Markup* found = IsObjectNamed(child, steps.front()) ? Follow(child, steps.subspan(1)) : nullptr)
            return found;
    }
    return nullptr;
}

void CollectPathsEndingIn(const Markup& object, Steps steps, std::vector<const Markup*>& found)
{
    if (const Markup* match = Follow(object, steps))
        found.push_back(match);
    for (const Markup& child : object.children) {
        if (child.tag == "object")
            CollectPathsEndingIn(child, steps, found);
    }
}

} // namespace

const Markup& FindObjectByPath(std::span<const Markup* const> ancestry, std::string_view path, const SourcePlace& place)
{
    const std::vector<std::string> allSteps = SplitValues(path, "/");
    Steps steps = allSteps;
    // Leaves only the outermost element, so the ancestry must not be empty.
    if (path.starts_with('/'))
        ancestry = ancestry.first(1);
    for (; !steps.empty() && (steps.front() == "." || steps.front() == "..") && !ancestry.empty();
         steps = steps.subspan(1)) {
        // From holder, A and B, the path "../C" starts at A. Too many such steps empty the
        // ancestry and end in the error at the bottom.
        if (steps.front() == "..")
            ancestry = ancestry.first(ancestry.size() - 1);
    }

    // The search widens from the starting object to each of its ancestors in turn.
    for (; !ancestry.empty(); ancestry = ancestry.first(ancestry.size() - 1)) {
        const Markup* exact = Follow(*ancestry.back(), steps);
        // Without steps the match can be the holder, which is no object.
        if (exact && exact->tag == "object")
            return *exact;
        std::vector<const Markup*> found;
        if (!steps.empty())
            CollectPathsEndingIn(*ancestry.back(), steps, found);
        if (found.size() > 1)
            throw ContentError(place, fmt::format("{} objects fit the path \"{}\"", found.size(), path));
        if (found.size() == 1)
            return *found.front();
    }
    throw ContentError(place, fmt::format("no object has the path \"{}\"", path));
}

} // namespace Engine
