#pragma once

#include "engine/assets/AssetRequest.h"
#include "game/resources/bundles/AssetBundleLoadOperation.h"

#include <functional>

// The loads that wait for a bundle and then take something out of it. AssetBundleManager starts them.
namespace VQX::AssetBundles {

// A load that rides on a bundle's, and takes over its error when that fails.
class BundleContentOperation : public LoadOperation {
public:
    explicit BundleContentOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation);

    const std::shared_ptr<AssetBundleLoadOperation>& BundleOperation() const { return bundleOperation; }
    std::string AssetBundleName() const;
    // The name of the state.
    std::string ErrorMessage() const;

protected:
    // Ends in an error state, `withoutBundle` when there is no bundle to read from, or else in `waiting`.
    Task WaitForBundle(EAssetBundleState waiting, EAssetBundleState withoutBundle);

    std::shared_ptr<AssetBundleLoadOperation> bundleOperation;
};

// The load of an asset or of a scene.
class IAssetBundleLoad : public BundleContentOperation {
public:
    IAssetBundleLoad(std::shared_ptr<AssetBundleLoadOperation> bundleOperation, std::string assetName);

    const std::string& AssetName() const { return assetName; }

    // Empty for a scene, and for an asset that is missing or of another type, although that load is done.
    template <class T = Resource>
    Asset<T> GetAsset() const
    {
        return loadObject.As<T>();
    }

protected:
    std::string assetName;
    Asset<Resource> loadObject;
};

// One asset. The bundle's reference stays with whoever asked.
class AssetBundleLoadAssetOperation : public IAssetBundleLoad {
public:
    AssetBundleLoadAssetOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation, const std::string& name,
                                  AssetType objectType, std::string extension);

private:
    friend class AssetBundleManager;

    Task Run();
    std::string NameIn(const Bundle& bundle) const;

    AssetType objectType;
    std::string extension;
};

// One scene. The bundle's reference stays with whoever asked.
class AssetBundleLoadLevelOperation : public IAssetBundleLoad {
public:
    using LoadedCallback = std::function<void(const std::string& bundleName, const std::string& sceneName)>;

    AssetBundleLoadLevelOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation, std::string sceneName,
                                  bool isAdditive, LoadedCallback loadedCallback, bool isErrorUnloadAssetBundle);

private:
    friend class AssetBundleManager;

    Task Run();
    Task LoadScene();

    bool isAdditive;
    LoadedCallback loadedCallback;
    bool isErrorUnloadAssetBundle;
};

// Reads the manifest out of its bundle and installs it.
class AssetBundleLoadManifestOperation : public BundleContentOperation {
public:
    AssetBundleLoadManifestOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation, std::string assetName);

    const std::string& AssetName() const { return assetName; }

private:
    friend class AssetBundleManager;

    Task Run();

    std::string assetName;
};

// Fetches a bundle into the cache and lets go of it again.
class AssetBundleLoadCacheOperation : public BundleContentOperation {
public:
    using BundleContentOperation::BundleContentOperation;

private:
    friend class AssetBundleManager;

    Task Run();
};

} // namespace VQX::AssetBundles

namespace VQX {
using AssetBundles::AssetBundleLoadAssetOperation;
using AssetBundles::AssetBundleLoadCacheOperation;
using AssetBundles::AssetBundleLoadLevelOperation;
using AssetBundles::AssetBundleLoadManifestOperation;
using AssetBundles::IAssetBundleLoad;
} // namespace VQX
