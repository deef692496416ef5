#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

#include <functional>

namespace VQX::SceneMng {

class SceneNode;

// A class of scene node, as a value.
class SceneNodeType {
public:
    // `SceneNode` itself.
    SceneNodeType();

    template <class T>
    static SceneNodeType Of()
    {
        static_assert(std::derived_from<T, SceneNode>);
        return SceneNodeType(typeid(T).name(), &MakeComponent<T>,
                             [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    // By its registered name, for tables. Such a type does not match the classes derived from it.
    static SceneNodeType Named(std::string_view name);

    // False for a name that no scene node has.
    bool IsValid() const { return factory != nullptr; }
    const std::string& Name() const { return name; }

    Ref<SceneNode> FindOn(const GameObject& object) const;
    Ref<SceneNode> AddTo(GameObject& object) const;

private:
    using Test = std::function<bool(const Component&)>;

    SceneNodeType(std::string_view name, ComponentFactory factory, Test matches);

    std::string name;
    ComponentFactory factory = nullptr;
    Test matches;
};

} // namespace VQX::SceneMng
