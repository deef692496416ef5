/*
 * Lets an unload run `OnUnload` once only, as the flag is set before the hook is called.
 */
#include "engine/assets/Asset.h"

#include <utility>

namespace Engine {

Resource::~Resource() = default;

void Resource::Unload()
{
    if (!std::exchange(isUnloaded, true))
        OnUnload();
}

} // namespace Engine
