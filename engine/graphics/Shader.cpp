/*
 * Finds shaders by name, first among those registered, then among a game's aliases, so an alias
 * cannot hide a registered name. Both tables are keyed by views, so the text behind a name must
 * outlive its entry.
 */
#include "engine/graphics/Shader.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace Engine {
namespace {

std::map<std::string_view, Shader>& Registry()
{
    // Made on the first call, since registrations in other source files may run before this file's
    // globals are set up.
    static std::map<std::string_view, Shader> shaders;
    return shaders;
}

// The names that a game gave, and the shaders they stand for.
struct Aliases {
    // A deque, because adding at its end leaves earlier strings in place, and the keys below view
    // them.
    std::deque<std::string> names;
    std::map<std::string_view, const Shader*> shaders;
};

PerRun<Aliases> aliasTable;

Aliases& AliasTable()
{
    return *aliasTable;
}

} // namespace

const Shader* Shader::Find(std::string_view name)
{
    if (const auto found = Registry().find(name); found != Registry().end())
        return &found->second;
    const auto alias = AliasTable().shaders.find(name);
    return alias == AliasTable().shaders.end() ? nullptr : alias->second;
}

bool Shader::Alias(std::string_view name, std::string_view target)
{
    // The target is resolved now: if b stands for a, aliasing c to b stores a's shader, and moving
    // b later leaves c alone.
    const Shader* shader = Find(target);
    if (!shader)
        return false;
    Aliases& aliases = AliasTable();
    if (const auto known = aliases.shaders.find(name); known != aliases.shaders.end()) {
        known->second = shader;
        return true;
    }
    aliases.shaders.emplace(aliases.names.emplace_back(name), shader);
    return true;
}

const ShaderDefault* Shader::DefaultOf(std::string_view property) const
{
    const auto found = std::ranges::find(defaults, property, &ShaderDefault::name);
    return found == defaults.end() ? nullptr : &*found;
}

std::string_view Shader::Tag(std::string_view key) const
{
    const auto found = std::ranges::find(tags, key, &std::pair<std::string_view, std::string_view>::first);
    return found == tags.end() ? std::string_view() : found->second;
}

const Shader& Shader::Default()
{
    static const Shader& shader = *Find("default");
    return shader;
}

ShaderRegistration::ShaderRegistration(Shader shader)
{
    const std::string_view name = shader.name;
    // A name already registered keeps its first shader, as emplace does not replace.
    Registry().emplace(name, std::move(shader));
}

} // namespace Engine
