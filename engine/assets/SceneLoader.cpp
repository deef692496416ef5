/*
 * Finds a stored scene by name, builds it asleep and wakes it once it is complete. The immediate
 * and the deferred load share Open; the deferred one looks up the scene at once, so an unknown
 * name gives null right away, and leaves the building to the operation.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/base/Fault.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace Engine::SceneLoader {
namespace {

// Holding the store lets a load that has begun end even if its bundle is unloaded meanwhile.
struct StoredScene {
    std::shared_ptr<AssetStore> store;
    const BundleFile::Entry* entry = nullptr;
};

// Open bundles are searched before the built-in stores, so a bundle's scene hides a built-in one
// of the same name. Entries of another kind with that name are passed over.
std::optional<StoredScene> FindStored(std::string_view name)
{
    for (const AssetStore::List* stores : {&AssetStore::OpenBundles(), &AssetStore::BuiltIn()}) {
        for (const std::shared_ptr<AssetStore>& store : *stores) {
            for (const BundleFile::Entry* entry : store->File().Find(name)) {
                if (entry->kind == AssetKinds::Scene)
                    return StoredScene{store, entry};
            }
        }
    }
    return std::nullopt;
}

Ref<Scene> BuildAsleep(const StoredScene& stored)
{
    const BundleFile::Entry& entry = *stored.entry;
    const Ref<Scene> scene = Scenes::Create(entry.name);
    try {
        // The bound loader shares the store but only refers to the entry, which std::cref keeps
        // from being copied.
        ObjectBuilder builder(*scene, std::bind_front(&AssetStore::LoadUsed, stored.store, std::cref(entry)));
        builder.Build(Markup::Parse(stored.store->File().Read(entry), entry.name));
    } catch (...) {
        // The error ends here as a report. The scene is unloaded, and Open recognises the failure
        // by the empty reference.
        ReportCurrentException(fmt::format("loading the scene \"{}\"", entry.name));
        scene->Unload();
    }
    return scene;
}

void UnloadAll()
{
    // The loop walks its own copy of the list, from the last scene to the first, and skips
    // references that have become empty on the way.
    const std::vector<Ref<Scene>> open = Scenes::All();
    for (auto scene = open.rbegin(); scene != open.rend(); ++scene) {
        if (*scene)
            (*scene)->Unload();
    }
}

Ref<Scene> Open(const StoredScene& stored, Mode mode)
{
    const Ref<Scene> scene = BuildAsleep(stored);
    // Leaving here, before anything is unloaded, means that a damaged scene does not cost the open
    // ones.
    if (!scene)
        return nullptr;
    if (mode == Mode::Single)
        UnloadAll();
    scene->Wake();
    return scene;
}

} // namespace

bool CanLoad(std::string_view name)
{
    return FindStored(name).has_value();
}

std::vector<std::shared_ptr<Resource>> LoadUsed(std::string_view name, std::string_view kind, AssetType type)
{
    const std::optional<StoredScene> stored = FindStored(name);
    return stored ? stored->store->LoadUsedOfKind(*stored->entry, kind, type)
                  : std::vector<std::shared_ptr<Resource>>();
}

Ref<Scene> Load(std::string_view name, Mode mode)
{
    const std::optional<StoredScene> stored = FindStored(name);
    return stored ? Open(*stored, mode) : nullptr;
}

std::shared_ptr<Operation> LoadAsync(std::string_view name, Mode mode)
{
    const std::optional<StoredScene> stored = FindStored(name);
    // The captured copy holds the store until the work runs. The name is only a view and is not
    // needed again.
    return stored ? Operation::Start([stored, mode] { Open(*stored, mode); }) : nullptr;
}

std::shared_ptr<Operation> UnloadAsync(std::string_view name)
{
    // The scene is chosen now, not when the work runs, so one of the same name opened later is not
    // meant.
    const Ref<Scene> scene = Scenes::Find(name);
    return scene ? Operation::Start(Bind(scene.Get(), &Scene::Unload)) : nullptr;
}

} // namespace Engine::SceneLoader
