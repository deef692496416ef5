/*
 * Represents a node class as a name, a factory and a test, so that FindOn can recognise an
 * existing node and AddTo can create one.
 */
#include "game/ui/scenes/SceneNodeType.h"

#include "game/ui/scenes/SceneNode.h"

#include <typeindex>

namespace VQX::SceneMng {

SceneNodeType::SceneNodeType() : SceneNodeType(Of<SceneNode>()) {}

SceneNodeType::SceneNodeType(std::string_view name, ComponentFactory factory, Test matches)
    : name(name), factory(factory), matches(std::move(matches))
{}

SceneNodeType SceneNodeType::Named(std::string_view name)
{
    const ComponentFactory factory = ComponentRegistry::Find(name);
    // The registry yields only a factory, so a temporary instance is made to learn the exact class
    // and whether it is a scene node at all.
    const std::shared_ptr<Component> sample = factory ? factory() : nullptr;
    const auto* node = dynamic_cast<const SceneNode*>(sample.get());
    if (!node)
        return {name, nullptr, [](const Component&) { return false; }};

    const std::type_index type = typeid(*node);
    return {name, factory, [type](const Component& component) { return type == typeid(component); }};
}

Ref<SceneNode> SceneNodeType::FindOn(const GameObject& object) const
{
    for (const Ref<SceneNode>& node : object.GetComponents<SceneNode>()) {
        if (matches(*node))
            return node;
    }
    return nullptr;
}

// Null for a type that Named could not resolve, and the object is then left unchanged.
Ref<SceneNode> SceneNodeType::AddTo(GameObject& object) const
{
    return IsValid() ? object.AddComponent(factory).As<SceneNode>() : nullptr;
}

} // namespace VQX::SceneMng
