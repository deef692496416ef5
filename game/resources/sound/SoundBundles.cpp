#include "game/resources/sound/SoundBundles.h"

#include "engine/base/Fault.h"

namespace VQX::SoundBundles {

Task LoadFile(std::string, std::string, bool, Outcome<std::string>, Outcome<ContactResult>)
{
    NotBuilt("loading a sound file from its bundle");
    co_return;
}

void Release(const std::string&, bool)
{
    NotBuilt("releasing a sound bundle");
}

std::optional<std::string> HashOf(const std::string&)
{
    NotBuilt("a sound bundle's hash");
    return {};
}

std::vector<std::string> NamesStartingWith(const std::string&)
{
    NotBuilt("the list of music bundles");
    return {};
}

} // namespace VQX::SoundBundles
