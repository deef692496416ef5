#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// The object's running components that implement an interface. Their memory lasts to the end of the frame.
template <class Interface>
std::vector<Interface*> EnabledComponents(const GameObject& object)
{
    std::vector<Interface*> found;
    for (const std::shared_ptr<Component>& component : object.ComponentList()) {
        if (auto* match = component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component.get()) : nullptr)
            found.push_back(match);
    }
    return found;
}

} // namespace Engine
