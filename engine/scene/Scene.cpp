/*
 * Wakes and unloads scenes, and answers searches over the object trees that World holds. The
 * searches walk the trees anew at each call and build on one another: All keeps the awake scenes,
 * AllRoots puts the persistent roots before theirs, and the object searches start from those
 * roots. Results are weak handles, while World's scene list and each scene's roots hold the shared
 * ownership.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace Engine {

std::vector<Ref<GameObject>> Scene::Roots() const
{
    std::vector<Ref<GameObject>> handles;
    for (const std::shared_ptr<GameObject>& root : roots)
        handles.emplace_back(root.get());
    return handles;
}

void Scene::Wake()
{
    // The flag is set before any component code runs, so a nested or second call does nothing.
    if (std::exchange(isAwake, true))
        return;
    // A copy is passed, so the roots may change while components wake.
    GameObject::RefreshActivity(std::vector(roots));
    // Waking can unload this very scene, and then the event must not be raised.
    if (IsAlive())
        RunGuarded("scene loaded", [this] { Scenes::Loaded().Raise(*this); });
}

void Scene::Unload()
{
    if (std::exchange(isDying, true))
        return;
    GameObject::DestroyTogether(std::vector(roots));
    Retire();
    // This may release the last owner of the scene, so no member may be touched after it. It comes
    // last also because the objects' destroy hooks still need the scene.
    std::erase_if(World::Get().scenes, [this](const auto& scene) { return scene.get() == this; });
}

namespace Scenes {
namespace {

// Adds a parent before its children, and skips the whole subtree of an inactive object.
void CollectActive(GameObject& object, std::vector<GameObject*>& found)
{
    if (!object.IsActiveInHierarchy())
        return;
    found.push_back(&object);
    for (const std::shared_ptr<GameObject>& child : object.ChildList())
        CollectActive(*child, found);
}

// The pointers are raw and own nothing, so use them up before anything can destroy an object.
std::vector<GameObject*> ActiveObjects()
{
    std::vector<GameObject*> found;
    for (const Ref<GameObject>& root : AllRoots())
        CollectActive(*root, found);
    return found;
}

int CountObjects(const std::vector<std::shared_ptr<GameObject>>& objects)
{
    int count = 0;
    for (const std::shared_ptr<GameObject>& object : objects)
        count += 1 + CountObjects(object->ChildList());
    return count;
}

} // namespace

Ref<Scene> Create(std::string name)
{
    return World::Get().scenes.emplace_back(std::make_shared<Scene>(std::move(name))).get();
}

std::vector<Ref<Scene>> All()
{
    std::vector<Ref<Scene>> awake;
    for (const std::shared_ptr<Scene>& scene : World::Get().scenes) {
        if (scene->IsAwake())
            awake.emplace_back(scene.get());
    }
    return awake;
}

// Of two awake scenes with the same name the older wins; one that has not woken is not found.
Ref<Scene> Find(std::string_view name)
{
    for (const Ref<Scene>& scene : All()) {
        if (scene->Name() == name)
            return scene;
    }
    return nullptr;
}

Ref<Scene> Persistent()
{
    return World::Get().persistent.get();
}

Ref<Scene> Templates()
{
    return World::Get().templates.get();
}

Ref<Scene> Active()
{
    // The handle tests false once the chosen scene is destroyed, and the choice then falls back to
    // the oldest awake scene.
    if (World::Get().activeScene)
        return World::Get().activeScene;
    const std::vector<Ref<Scene>> all = All();
    return all.empty() ? Persistent() : all.front();
}

void SetActive(Ref<Scene> scene)
{
    World::Get().activeScene = std::move(scene);
}

Event<Scene&>& Loaded()
{
    return World::Get().sceneLoaded;
}

std::vector<Ref<GameObject>> AllRoots()
{
    std::vector<Ref<GameObject>> roots = World::Get().persistent->Roots();
    for (const Ref<Scene>& scene : All())
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

Ref<GameObject> FindDeep(std::string_view name, Inactive inactive)
{
    for (const Ref<GameObject>& root : AllRoots()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf())
            continue;
        if (const Ref<GameObject> found = root->FindDeep(name, inactive))
            return found;
    }
    return nullptr;
}

Ref<GameObject> FindObject(std::string_view path)
{
    const bool isFromRoot = path.starts_with('/');
    path.remove_prefix(isFromRoot ? 1 : 0);
    // "/A/B" gives the first name "A" and leaves "/B" for Find below; a plain "A" has no slash, so
    // the whole of it is the first name.
    const std::string_view first = path.substr(0, path.find('/'));

    for (const GameObject* object : ActiveObjects()) {
        if (object->Name() != first || (isFromRoot && object->Parent()))
            continue;
        // Where the rest of the path is absent or inactive under this object, the search goes on
        // to the next one with the same first name.
        if (const Ref<GameObject> found = object->Find(path.substr(first.size()));
            found && found->IsActiveInHierarchy())
            return found;
    }
    return nullptr;
}

Ref<GameObject> FindWithTag(std::string_view tag)
{
    const std::vector<Ref<GameObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<GameObject>> tagged;
    for (GameObject* object : ActiveObjects()) {
        if (object->Tag() == tag)
            tagged.emplace_back(object);
    }
    return tagged;
}

int ObjectCount()
{
    const World& world = World::Get();
    // Templates, and in the loop scenes that are not awake, count here, unlike in AllRoots.
    int count = CountObjects(world.persistent->RootList()) + CountObjects(world.templates->RootList());
    for (const std::shared_ptr<Scene>& scene : world.scenes)
        count += CountObjects(scene->RootList());
    return count;
}

} // namespace Scenes

} // namespace Engine
