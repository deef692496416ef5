#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace Engine {

// Makes one copy of an object tree. Internal to the scene code: see GameObject::Clone.
class ObjectCloner final : private Fields {
public:
    // The copy is a root of the templates' scene, so none of its components has been created yet.
    Ref<GameObject> CloneAsleep(const GameObject& original);

private:
    void CopyTree(const GameObject& original, GameObject& copy);
    void CopyFields(Component& original, Component& copy);
    void RedirectLinks(Field field);
    void Visit(std::string_view key, Field field) override;

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> componentPairs;
};

} // namespace Engine
