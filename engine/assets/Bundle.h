#pragma once

#include "engine/assets/AssetRequest.h"

#include <string>

namespace Engine {

class AssetStore;

// An open bundle; BundleRequest gives one. Its scenes can be loaded, and the assets of other bundles find those of
// this one, until it is unloaded. Letting go of it unloads nothing.
class Bundle {
public:
    // Throws ContentError for bytes that are no bundle. `origin` names them in the message.
    static std::shared_ptr<Bundle> Open(std::string bytes, std::string origin);

    explicit Bundle(std::weak_ptr<AssetStore> store);

    bool IsLoaded() const;
    // These are empty or false once the bundle has been unloaded.
    std::string Name() const;
    std::vector<std::string> Dependencies() const;
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view assetName) const;

    std::shared_ptr<Resource> Load(std::string_view assetName, AssetType type) const;

    template <class T>
    Asset<T> Load(std::string_view assetName) const
    {
        return Asset<T>(std::static_pointer_cast<T>(Load(assetName, AssetType::Of<T>())));
    }

    // Null when the load cannot start: the bundle has been unloaded.
    std::shared_ptr<AssetRequest> LoadAsync(std::string assetName, AssetType type) const;
    std::shared_ptr<AssetRequest> LoadAllAsync(AssetType type) const;

    // With `unloadAssets`, whoever holds an asset of the bundle finds it gone; without, such assets live on.
    void Unload(bool unloadAssets);

private:
    std::weak_ptr<AssetStore> store;
};

} // namespace Engine
