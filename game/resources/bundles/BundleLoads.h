#pragma once

#include "game/core/run/ContactResult.h"
#include "game/resources/bundles/LoadOperations.h"

// Loads that answer a failure with a dialog, where the player retries or gives up. The caller acts on the result's
// `errorAction`, and releases a bundle that it asked for by name.
namespace VQX::GameManager {

// The awaitable handle of such a load. Its result holds the operation that was loaded, or the first that failed.
struct ContactLoadOperation {
    bool IsDone() const { return isDone; }
    const ContactResult& Result() const { return result; }
    GameDefine::VQXErrorCode ErrorCode() const { return result.errorCode; }
    bool IsError() const { return result.IsError(); }

    // What an asset load has given; empty after an error too.
    template <class T = Resource>
    Asset<T> GetAsset() const
    {
        return result.resultLoadAssetOperation ? result.resultLoadAssetOperation->GetAsset<T>() : Asset<T>();
    }

    bool isDone = false;
    ContactResult result;
    // The task that sees the load through, dialogs and retries included.
    TaskHandle runner;
};

using ContactLoadAseetBudleOperation = ContactLoadOperation;
using ContactLoadAseetBudleAssetOperation = ContactLoadOperation;
using ContactLoadAseetBudleLevelOperation = ContactLoadOperation;
using ContactLoadAseetBudleManifestOperation = ContactLoadOperation;

enum class EInitializeAsestBundle {
    Server,
    Local,
};

std::shared_ptr<ContactLoadAseetBudleOperation> LoadAssetBundleWithUI(std::string_view bundleName);
std::shared_ptr<ContactLoadAseetBudleAssetOperation> LoadAssetBundleAssetWithUI(std::string_view bundleName,
                                                                                std::string assetName, AssetType type,
                                                                                std::string extension = {});
std::shared_ptr<ContactLoadAseetBudleAssetOperation>
LoadAssetBundleAssetWithUI(std::shared_ptr<AssetBundleLoadOperation> bundle, std::string assetName, AssetType type,
                           std::string extension = {});
// The same for an asset load that the caller has started already, among others that it waits for side by side.
std::shared_ptr<ContactLoadAseetBudleAssetOperation>
LoadAssetBundleAssetWithUI(std::shared_ptr<AssetBundleLoadAssetOperation> started, std::string assetName,
                           AssetType type, std::string extension = {});
std::shared_ptr<ContactLoadAseetBudleLevelOperation>
LoadAssetBundleLevelWithUI(std::shared_ptr<AssetBundleLoadOperation> bundle, std::string sceneName, bool isAdditive);
std::shared_ptr<ContactLoadAseetBudleManifestOperation> LoadAssetBundleManifestWithUI();

// The dialog by itself. It answers `Retry`, or else `ReturnTitle` in the game and `ApplicationQuit` at the title.
Task AssetBundleErrorWindow(DelegateGetErrorWindowAction callback, EAssetBundleState failedState);

// The dialog lies on the ui's floor, above the loads: the ui installs it as the library loads. Without it a failed
// load gives up at once.
using BundleErrorScreen = Task (*)(DelegateGetErrorWindowAction callback, EAssetBundleState failedState);
void InstallBundleErrorScreen(BundleErrorScreen screen);

// Tells the bundle manager which bundles are wrapped. The hub calls it once, at its start.
void RegisterAssetBundleManagerFunc();

// Points the manager at its bundles, loads the manifest and reads the download lists. The callback is called once, even
// when the task is stopped.
Task InitializeAssetBundle(EInitializeAsestBundle mode, DelegateContactEnd callback = {});

} // namespace VQX::GameManager
