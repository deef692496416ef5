#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named set of object trees. Any number of scenes are open side by side.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    std::vector<Ref<GameObject>> Roots() const;
    const std::vector<std::shared_ptr<GameObject>>& RootList() const { return roots; }

    // Nothing in a scene is active before it wakes, so a loader can bind all of it first.
    bool IsAwake() const { return isAwake; }

    // Creates and enables the components, then raises Scenes::Loaded().
    void Wake();

    // Destroys the scene at once. All its destroy hooks run before any of its handles dies.
    void Unload();

private:
    friend class GameObject;
    friend class World;

    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
    bool isAwake = false;
    bool isDying = false;
};

namespace Scenes {

// Opens a scene that is not awake yet.
Ref<Scene> Create(std::string name);

// The awake scenes, the oldest first, without the two below.
std::vector<Ref<Scene>> All();
Ref<Scene> Find(std::string_view name);

// Lasts for the whole run: move an object here to have it outlive its scene.
Ref<Scene> Persistent();

// Never wakes: the home of templates.
Ref<Scene> Templates();

// Where new root objects go: the chosen scene, else the oldest, else the persistent one.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

Event<Scene&>& Loaded();

// The roots of every awake scene, the persistent one first.
std::vector<Ref<GameObject>> AllRoots();

// These search the active objects. `path` is a name or a path whose first name may be at any depth, or with a
// leading "/" only at a root.
Ref<GameObject> FindObject(std::string_view path);
Ref<GameObject> FindWithTag(std::string_view tag);
// The first object of that name in any scene, depth first from the roots, the persistent scene first.
Ref<GameObject> FindDeep(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : AllRoots()) {
        if (inactive == Inactive::Include || root->IsActiveSelf())
            std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip)
{
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

// All objects, templates included.
int ObjectCount();

} // namespace Scenes

} // namespace Engine
