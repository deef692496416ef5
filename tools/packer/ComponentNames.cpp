/*
 * Goes from the written name to the component's factory and from there back to its registered
 * name, through a map built on the first call. A name without a factory always ends in an error.
 */
#include "tools/packer/ComponentNames.h"

#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <map>

namespace Packer {

using namespace Engine;

namespace {

std::map<ComponentFactory, std::string> NamesByFactory()
{
    std::map<ComponentFactory, std::string> names;
    for (const std::string& name : ComponentRegistry::Names())
        names.emplace(ComponentRegistry::Find(name), name);
    return names;
}

} // namespace

const std::string& FullComponentName(std::string_view writtenName, const SourcePlace& place)
{
    static const std::map<ComponentFactory, std::string> names = NamesByFactory();
    if (const ComponentFactory factory = ComponentRegistry::Find(writtenName))
        return names.at(factory);

    // This search only picks the message: "Timer" matches "ui.Timer" but not "ui.StopTimer",
    // because of the dot.
    for (const auto& [factory, name] : names) {
        if (name.ends_with(fmt::format(".{}", writtenName)))
            throw ContentError(place, fmt::format("several components end in \"{}\", such as {}", writtenName, name));
    }
    throw ContentError(place, fmt::format("unknown component \"{}\"", writtenName));
}

} // namespace Packer
