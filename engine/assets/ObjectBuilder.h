#pragma once

#include "engine/assets/MarkupReader.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>

namespace Engine {

class Component;
class GameObject;
class Scene;

// Makes the objects that a packed scene or template describes, in a scene that is not awake.
class ObjectBuilder final : private MarkupReader {
public:
    using AssetLoader = std::function<void(const Markup::Attribute& name, Field asset)>;

    ObjectBuilder(Scene& scene, AssetLoader loadAsset);

    // Returns the root objects. After a ContentError nothing of them is left.
    std::vector<Ref<GameObject>> Build(const Markup& holder);

private:
    struct Made {
        GameObject* object = nullptr;
        std::vector<Component*> components; // in the order of their elements
    };

    void Create(const Markup& element, GameObject* parent);
    void Bind(const Markup& element);
    void ReadLink(const Markup::Attribute& path, Field link) override;
    void ReadAsset(const Markup::Attribute& name, Field asset) override;

    Scene& scene;
    AssetLoader loadAsset;
    std::vector<Ref<GameObject>> roots;
    std::map<const Markup*, Made> made;
    std::vector<Component*> allComponents;
    std::vector<const Markup*> ancestry;
};

} // namespace Engine
