/*
 * Carries out the loads that take an asset, a scene or the manifest out of a bundle, or only fetch
 * the bundle into the cache. Except for the cache load, each `Run` first calls `WaitForBundle` and
 * stops if that left an error in `state`. It then starts its own request and ends in `Done` or in
 * the error of its kind. `state` is what callers and awaiting tasks see, so it turns final only
 * once the outcome is known.
 */
#include "game/resources/bundles/LoadOperations.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"

namespace VQX::AssetBundles {

using enum EAssetBundleState;

BundleContentOperation::BundleContentOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation)
    : bundleOperation(std::move(bundleOperation))
{}

std::string BundleContentOperation::AssetBundleName() const
{
    return bundleOperation ? bundleOperation->AssetBundleName() : std::string();
}

std::string BundleContentOperation::ErrorMessage() const
{
    return std::string(NameOf(state));
}

// The bundle's own error goes before `withoutBundle`: if the bundle ended with -102, an asset load
// ends with -102 as well and not with -500. A null operation gives `withoutBundle`.
Task BundleContentOperation::WaitForBundle(EAssetBundleState waiting, EAssetBundleState withoutBundle)
{
    state = waiting;
    if (bundleOperation)
        co_await bundleOperation;
    if (bundleOperation && bundleOperation->IsError())
        state = bundleOperation->State();
    else if (!bundleOperation || !bundleOperation->GetAssetBundle())
        state = withoutBundle;
}

IAssetBundleLoad::IAssetBundleLoad(std::shared_ptr<AssetBundleLoadOperation> bundleOperation, std::string assetName)
    : BundleContentOperation(std::move(bundleOperation)), assetName(std::move(assetName))
{}

// The name "icon" with the extension "png" is kept as "icon.png". The base class is initialized
// first, so it reads `extension` before the member takes it over.
AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation,
                                                             const std::string& name, AssetType objectType,
                                                             std::string extension)
    : IAssetBundleLoad(std::move(bundleOperation), extension.empty() ? name : name + "." + extension),
      objectType(objectType), extension(std::move(extension))
{}

Task AssetBundleLoadAssetOperation::Run()
{
    if (!bundleOperation)
        Log::Error("AssetBundleLoadAssetOperation: invalid bundle:assetName={}", assetName);
    co_await WaitForBundle(AssetBundleAssetLoad_AssetBundleWait, Error_AssetBundleAssetLoad_NotFound);
    if (IsError())
        co_return;

    state = AssetBundleAssetLoad_AssetLoadWait;
    const std::shared_ptr<Bundle> bundle = bundleOperation->GetAssetBundle();
    const std::shared_ptr<AssetRequest> request = bundle->LoadAsync(NameIn(*bundle), objectType);
    co_await request;
    loadObject = request ? request->Get() : nullptr;
    // `Done` means only that the request was made and has ended. `loadObject` can still be empty,
    // so callers have to check the asset itself.
    state = request ? Done : Error_AssetBundleAssetLoad_NotFound;
}

// Bundles may list an asset with or without its extension. If "icon.png" is not in the bundle,
// "icon" is requested instead.
std::string AssetBundleLoadAssetOperation::NameIn(const Bundle& bundle) const
{
    if (extension.empty() || bundle.Contains(assetName))
        return assetName;
    return Strings::Replace(assetName, "." + extension, "");
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::shared_ptr<AssetBundleLoadOperation> bundleOperation,
                                                             std::string sceneName, bool isAdditive,
                                                             LoadedCallback loadedCallback,
                                                             bool isErrorUnloadAssetBundle)
    : IAssetBundleLoad(std::move(bundleOperation), std::move(sceneName)), isAdditive(isAdditive),
      loadedCallback(std::move(loadedCallback)), isErrorUnloadAssetBundle(isErrorUnloadAssetBundle)
{}

Task AssetBundleLoadLevelOperation::Run()
{
    co_await WaitForBundle(AssetBundleLevelLoad_AssetBundleWait, Error_AssetBundleLevelLoad_NotFound);
    if (IsError())
        co_return;

    co_await LoadScene();
    // Runs after the state has become `Done`, so the callback already sees a finished load.
    if (IsDone() && loadedCallback)
        loadedCallback(AssetBundleName(), assetName);
    // Reached only when the bundle was there but the scene failed. Without the flag the reference
    // stays with the caller.
    if (IsError() && isErrorUnloadAssetBundle)
        AssetBundleManager::UnloadAssetBundle(bundleOperation);
}

// A scene that is there but damaged fails like a missing one.
Task AssetBundleLoadLevelOperation::LoadScene()
{
    state = AssetBundleLevelLoad_LevelLoadWait;
    // The lambda sets its own copy, which shares the value with this one. If the scene cannot be
    // loaded, nothing is set and `ValueOr(false)` turns that into the error.
    const Outcome<bool> hasLoaded;
    const auto mode = isAdditive ? SceneLoader::Mode::Additive : SceneLoader::Mode::Single;
    if (SceneLoader::CanLoad(assetName)) {
        co_await Operation::Start(
            [hasLoaded, mode, name = assetName] { hasLoaded.Set(static_cast<bool>(SceneLoader::Load(name, mode))); });
    }
    state = hasLoaded.ValueOr(false) ? Done : Error_AssetBundleLevelLoad_NotFound;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(
    std::shared_ptr<AssetBundleLoadOperation> bundleOperation, std::string assetName)
    : BundleContentOperation(std::move(bundleOperation)), assetName(std::move(assetName))
{}

Task AssetBundleLoadManifestOperation::Run()
{
    co_await WaitForBundle(AssetBundleManifestLoad_AssetBundleWait, Error_AssetBundleManifestLoad_NotFound);
    if (IsError())
        co_return;

    state = AssetBundleManifestLoad_ManifestLoadWait;
    const std::shared_ptr<Bundle> bundle = bundleOperation->GetAssetBundle();
    // The manifest is found by its type and not by `assetName`, which is then overwritten with the
    // name of the asset found.
    const std::shared_ptr<AssetRequest> request = bundle->LoadAllAsync(AssetType::Of<AssetBundleManifestEx>());
    co_await request;

    const Asset<AssetBundleManifestEx> manifest = request->Get<AssetBundleManifestEx>();
    assetName = manifest ? manifest->Name() : std::string();
    Log::Info("load assetbundle:bundle={},asset={}", AssetBundleName(), assetName);
    // The manager gets the manifest before the state becomes `Done`, so whoever awaited this load
    // can rely on it being installed. The bundle is unloaded only after that.
    AssetBundleManager::CreateAssetBundleNodeList(manifest);
    bundle->Unload(false);
    state = manifest ? Done : Error_AssetBundleManifestLoad_NotFound;
}

// Takes over the bundle's final state, errors included. On success the reference is given back at
// once, as nothing is read from the bundle here.
Task AssetBundleLoadCacheOperation::Run()
{
    co_await bundleOperation;
    state = bundleOperation->State();
    if (IsDone())
        AssetBundleManager::UnloadAssetBundle(bundleOperation);
}

} // namespace VQX::AssetBundles
