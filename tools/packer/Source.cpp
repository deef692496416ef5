/*
 * Keeps the table that leads from a declaration's tag to the function handling it, and works out
 * an asset's destination from attributes laid over an inherited one.
 */
#include "tools/packer/SourceKinds.h"

#include <map>

namespace Packer {
namespace {

std::map<std::string, SourceFunction, std::less<>>& SourceKinds()
{
    // Created on first use, so registrations from static initialisers work in whatever order the
    // .cpp files are initialised.
    static std::map<std::string, SourceFunction, std::less<>> kinds;
    return kinds;
}

} // namespace

Destination Destination::BuiltIn(std::string folder)
{
    return {.area = Area::BuiltIn, .path = std::move(folder)};
}

Destination Destination::Bundle(std::string name)
{
    return {.area = Area::Bundle, .path = std::move(name)};
}

Destination Destination::Streaming(std::string folder)
{
    return {.area = Area::Streaming, .path = std::move(folder)};
}

bool RegisterSourceKind(std::string_view tag, SourceFunction function)
{
    // An existing tag keeps its first function, and the result is then false.
    return SourceKinds().emplace(tag, function).second;
}

SourceFunction FindSourceKind(std::string_view tag)
{
    const auto found = SourceKinds().find(tag);
    return found != SourceKinds().end() ? found->second : nullptr;
}

Destination TakeDestination(Markup& element, Destination outer)
{
    constexpr std::pair<std::string_view, Destination::Area> Areas[] = {
        {"builtin", Destination::Area::BuiltIn},
        {"bundle", Destination::Area::Bundle},
        {"streaming", Destination::Area::Streaming},
    };
    int areasGiven = 0;
    for (const auto& [attribute, area] : Areas) {
        if (!element.Has(attribute))
            continue;
        // Replaces the whole destination, so an inherited `listed` is cleared too. It survives
        // only if no area is given; otherwise the element must name its own.
        outer = {.area = area, .path = element.Get(attribute)};
        element.Remove(attribute);
        ++areasGiven;
    }
    if (areasGiven > 1)
        throw ContentError(element.place, "only one of \"builtin\", \"bundle\" and \"streaming\" can be given");

    outer.listed = element.Get("listed", outer.listed);
    element.Remove("listed");
    return outer;
}

} // namespace Packer
