/*
 * Gives access to an open bundle through a weak pointer to its store. The run's list of open
 * bundles is what keeps the store, so once `Unload` has taken it off and no one else holds it,
 * every copy of the handle finds it expired. Queries then give empty results, and the asynchronous
 * loads give no request.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetStore.h"

namespace Engine {

std::shared_ptr<Bundle> Bundle::Open(std::string bytes, std::string origin)
{
    return std::make_shared<Bundle>(AssetStore::OpenBundle(std::move(bytes), std::move(origin)));
}

Bundle::Bundle(std::weak_ptr<AssetStore> store) : store(std::move(store)) {}

bool Bundle::IsLoaded() const
{
    return !store.expired();
}

std::string Bundle::Name() const
{
    return IsLoaded() ? store.lock()->File().Name() : std::string();
}

std::vector<std::string> Bundle::Dependencies() const
{
    return IsLoaded() ? store.lock()->File().Dependencies() : std::vector<std::string>();
}

std::vector<std::string> Bundle::AssetNames() const
{
    std::vector<std::string> names;
    if (const std::shared_ptr<AssetStore> open = store.lock())
        std::ranges::transform(open->File().Entries(), std::back_inserter(names), &BundleFile::Entry::name);
    return names;
}

bool Bundle::Contains(std::string_view assetName) const
{
    return IsLoaded() && !store.lock()->File().Find(assetName).empty();
}

std::shared_ptr<Resource> Bundle::Load(std::string_view assetName, AssetType type) const
{
    return IsLoaded() ? store.lock()->Load(assetName, type) : nullptr;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string assetName, AssetType type) const
{
    if (!IsLoaded())
        return nullptr;
    // The copied handle is as weak as this one, so a waiting request does not keep the bundle
    // open. If it is unloaded first, `Load` gives null, which the request drops from its result.
    return AssetRequest::Start([bundle = *this, assetName = std::move(assetName), type] {
        return AssetRequest::Assets{bundle.Load(assetName, type)};
    });
}

std::shared_ptr<AssetRequest> Bundle::LoadAllAsync(AssetType type) const
{
    if (!IsLoaded())
        return nullptr;
    return AssetRequest::Start([store = store, type] {
        AssetRequest::Assets assets;
        if (const std::shared_ptr<AssetStore> open = store.lock()) {
            // An entry that is damaged or of another type adds a null, which the request removes,
            // so the others still arrive.
            for (const BundleFile::Entry& entry : open->File().Entries())
                assets.push_back(open->Load(entry, type));
        }
        return assets;
    });
}

void Bundle::Unload(bool unloadAssets)
{
    // This pointer keeps the store alive while `CloseBundle` compares against its address and
    // erases the list's own pointer. A call after the store has gone does nothing.
    const std::shared_ptr<AssetStore> open = store.lock();
    if (!open)
        return;
    if (unloadAssets)
        open->UnloadAssets();
    AssetStore::CloseBundle(*open);
}

} // namespace Engine
