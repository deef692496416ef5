#pragma once

#include "engine/scene/ObjectQueries.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

using ComponentFactory = std::shared_ptr<Component> (*)();

// Every component is made here, so that it knows which of the frame's hooks its class overrides.
template <class T>
std::shared_ptr<Component> MakeComponent()
{
    return T::template Instantiate<T>();
}

// Which placement an object keeps when it gets a new parent.
enum class Placement { Local, World };

// A named node of a scene's tree. It owns its children and its components, the first of which is its transform.
class GameObject final : public Object, public ObjectQueries {
public:
    // An active object: a root of the active scene, the last child of `parent`, or the last root of `scene`.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});
    static Ref<GameObject> CreateIn(Scene& scene, std::string name);

    // A copy of this object and all below it, under `parent` or as a root of the active scene. Components get their
    // listed fields, and links into the copied tree point into the copy. The name stays the same.
    Ref<GameObject> Clone(Ref<GameObject> parent = {}, Placement placement = Placement::Local) const;

    // At the end of the frame, or at once: tasks stop, the destroy hooks run, the handles die.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    // "/Root/Child/This"
    std::string Path() const;

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    Ref<Scene> GetScene() const;

    // Makes this a root of `target`.
    void MoveToScene(Scene& target);

    Ref<GameObject> Parent() const { return parent; }
    // The parent itself, for walks that run no hook or handler on the way.
    GameObject* ParentObject() const { return parent; }

    // Makes this the last child of `newParent`, or without one a root of its scene.
    void SetParent(Ref<GameObject> newParent, Placement placement = Placement::Local);

    // An object counts as being within itself.
    bool IsWithin(const GameObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<GameObject> Child(int index) const;
    std::vector<Ref<GameObject>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // A kind of transform takes the place of the object's plain one.
    Ref<Component> AddComponent(ComponentFactory factory);

    template <class T>
    Ref<T> AddComponent()
    {
        return AddComponent(&MakeComponent<T>).template As<T>();
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    // The lists themselves, for walks that run no hook or handler on the way.
    const std::vector<std::shared_ptr<GameObject>>& ChildList() const { return children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return components; }

private:
    friend class Component;
    friend class ObjectCloner;
    friend class Scene;

    using Objects = std::vector<std::shared_ptr<GameObject>>;
    using Components = std::vector<std::shared_ptr<Component>>;

    static Ref<GameObject> Make(std::string name, GameObject* parent, Scene& scene);
    static void RefreshActivity(const Objects& objects);
    static void DestroyTogether(const Objects& objects);

    GameObject() = default;

    const GameObject& QueriedObject() const override { return *this; }
    std::shared_ptr<GameObject> Shared();

    void Move(GameObject* newParent, Scene& newScene, Placement placement);
    Objects& Siblings() const;
    void Notify(void (Component::*hook)());
    void CollectTree(Objects& tree);
    void PropagateActivity(Components& affected);
    void ReplaceTransform(std::shared_ptr<Component> replacement);
    void Forget(const Component& component);

    std::string name;
    std::string tag;
    int layer = 0;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    Objects children;
    Components components;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDying = false;
};

} // namespace Engine
