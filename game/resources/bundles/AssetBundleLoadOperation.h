#pragma once

#include "engine/scene/Task.h"
#include "game/resources/bundles/AssetBundleState.h"

#include <string>
#include <vector>

namespace Engine {
class Bundle;
class BundleRequest;
} // namespace Engine

namespace VQX::AssetBundles {

class AssetBundleManager;

// One bundle, from its request to its release. Everyone who asks for the bundle shares it.
class AssetBundleLoadOperation : public LoadOperation {
public:
    explicit AssetBundleLoadOperation(std::string assetBundleName, std::string actualAssetBundleName = {},
                                      bool isErrorBlock = false);

    const std::string& AssetBundleName() const { return assetBundleName; }
    const std::string& ErrorMessage() const { return errorMessage; }
    // Null until the bundle has loaded, and again once it has been released.
    const std::shared_ptr<Bundle>& GetAssetBundle() const { return assetBundle; }

    bool IsLoaded() const { return IsDone(); }
    // A bundle that came as another's dependency can be loaded before its own dependencies are; a waiter waits for all.
    bool IsFinished() const;
    bool IsEncryptBundle() const { return !actualAssetBundleName.empty() && actualAssetBundleName != assetBundleName; }
    float DowloadSystem_Progress() const;

    // The requests that are not released yet, and the bundles that depend on this one.
    int ResourceRefCount() const { return resourceRefCount; }
    int depRefCount() const { return static_cast<int>(parentDep.size()); }

private:
    friend class AssetBundleManager;

    const std::string& FileName() const;
    bool AreDependenciesFinished() const;
    bool HasFailedDependency() const;

    Task Load(AssetBundleManager& manager, bool isManifest);
    Task DownloadWithRetries(AssetBundleManager& manager, bool isManifest);
    void BeginDownload(bool isManifest);
    Task WatchDownload(AssetBundleManager& manager);
    Task Unwrap();
    void FailDownload();
    void Fail(EAssetBundleState errorState, std::string message);
    void UnloadBundle(bool unloadAllLoadedObjects);

    std::string assetBundleName;
    std::string actualAssetBundleName; // the stored name; only a direct request has one
    bool isErrorBlock = false;         // not to be fetched after another failure, so that all end in one dialog
    bool isAbandoned = false;          // taken off the manager's list
    int resourceRefCount = 0;

    std::vector<std::shared_ptr<AssetBundleLoadOperation>> childExpandDep;
    // A bundle takes itself out of these two before it leaves the manager's list.
    std::vector<AssetBundleLoadOperation*> parentDep;
    AssetBundleLoadOperation* managerOperation = nullptr; // the dependent that is in charge of this bundle

    std::shared_ptr<BundleRequest> downloadSystem;
    std::string downloadError;
    std::shared_ptr<Bundle> assetBundle;
    std::string errorMessage;
};

} // namespace VQX::AssetBundles

namespace VQX {
using AssetBundles::AssetBundleLoadOperation;
}
