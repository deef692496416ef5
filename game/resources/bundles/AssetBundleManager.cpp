/*
 * Keeps one shared operation for each requested or needed bundle in the manager's list, held by
 * two things: its count of requests and the dependents that point to it. Requests by name end in
 * _loadAssetBundle_Inter, which picks the variant, finds the catalogue entry, links the
 * dependencies and starts what is idle. Releases end in _startUnloadAssetBundle, which walks the
 * same links back. The manifest, address, variants and wrapping test are kept per run and not per
 * component, and until Initialize has brought a manifest, requests by name yield failed
 * operations.
 */
#include "game/resources/bundles/AssetBundleManager.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/bundles/Utility.h"
#include "game/resources/bundles/WrappedBundles.h"

#include <algorithm>

namespace VQX::AssetBundles {
namespace {

using enum EAssetBundleState;
using BundleLoad = AssetBundleManager::BundleLoad;

// Compared with the names as the catalogue stores them.
constexpr std::string_view MusicBundlePrefix = "sound/bgm_";

struct Statics {
    Ref<AssetBundleManager> instance;
    std::string baseDownloadingURL;
    std::vector<std::string> activeVariants;
    Asset<AssetBundleManifestEx> assetBundleManifest;
    AssetBundleManager::FuncIsEncryptAsset fnIsEncryptAsset;
};

PerRun<Statics> statics;

} // namespace

VQX_COMPONENT(AssetBundleManager, "AssetBundles.AssetBundleManager");

// The first component stays the manager; a later one removes itself and leaves the instance as it
// was.
void AssetBundleManager::OnCreate()
{
    if (statics->instance)
        DestroyComponent();
    else
        statics->instance = this;
}

void AssetBundleManager::OnUpdate()
{
    // The qualified call asks about the operation's own state, since the override also waits for
    // its dependencies.
    const auto isBlockingAndRunning = [](const BundleLoad& bundle) {
        return bundle->isErrorBlock && !bundle->LoadOperation::IsFinished();
    };
    if (_isProcessError && std::ranges::none_of(assetBundleOperationList, isBlockingAndRunning))
        _isProcessError = false;
}

void AssetBundleManager::OnDestroy()
{
    // A surplus component has an empty list of its own, so its end does not touch the first
    // manager's bundles.
    ForgetAll(false);
}

Ref<AssetBundleManager> AssetBundleManager::Instance()
{
    return statics->instance;
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string_view absolutePath)
{
    Log::Info("SetSourceAssetBundleURL({})", absolutePath);
    // File names are appended directly, hence the closing slash. The path should come without one:
    // "data" becomes "data/<platform>/".
    statics->baseDownloadingURL = fmt::format("{}/{}/", absolutePath, Utility::GetPlatformForAssetBundles());
}

const std::string& AssetBundleManager::BaseDownloadingURL()
{
    return statics->baseDownloadingURL;
}

const std::vector<std::string>& AssetBundleManager::ActiveVariants()
{
    return statics->activeVariants;
}

// The order is the preference. Names are remapped at each request and release, so a bundle taken
// under the old list should be given back before the list changes, or its release may look for
// another variant. The manifest's dependency links keep the variants chosen when they were built.
void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants)
{
    statics->activeVariants = std::move(variants);
}

void AssetBundleManager::RegisterIsEncryptAssetFunc(FuncIsEncryptAsset isEncryptAsset)
{
    statics->fnIsEncryptAsset = std::move(isEncryptAsset);
}

void AssetBundleManager::UnRegisterIsEncryptAssetFuncAll()
{
    statics->fnIsEncryptAsset = nullptr;
}

bool AssetBundleManager::IsEncryptAssetBundle(std::string_view bundleName)
{
    // An empty std::function throws when called, so it is tested first; without one, no bundle
    // counts as wrapped.
    return statics->fnIsEncryptAsset && statics->fnIsEncryptAsset(bundleName);
}

// Applied again by GetManifestNode to a name that is already scrambled, so the registered test
// must answer false for scrambled names.
std::string AssetBundleManager::EncryptBundleNameIfNeed(std::string_view bundleName)
{
    return IsEncryptAssetBundle(bundleName) ? WrappedBundles::ScrambledName(bundleName) : std::string(bundleName);
}

template <class Operation, class... Args>
std::shared_ptr<Operation> AssetBundleManager::StartOperation(Args&&... arguments)
{
    // The arguments are evaluated before this test, but LoadAssetBundle also gives null without a
    // manager, so no reference is taken for nothing.
    if (!Instance())
        return nullptr;
    const auto operation = std::make_shared<Operation>(std::forward<Args>(arguments)...);
    operation->runner = Instance()->Start(operation->Run());
    return operation;
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize()
{
    if (!Instance())
        return nullptr;
    // From here until CreateAssetBundleNodeList gets the new manifest, requests by name are
    // refused.
    statics->assetBundleManifest = nullptr;
    // Not put on the list, so ForgetAll and the counts pass it by.
    const auto bundle = std::make_shared<AssetBundleLoadOperation>(Utility::AssetBundleManifestExName());
    Instance()->StartIfIdle(*bundle, true);
    return StartOperation<AssetBundleLoadManifestOperation>(bundle, Utility::AssetBundleManifestAssetName());
}

// A null manifest is accepted and leaves the manager uninitialized. A real one has its dependency
// lists built here, which Link relies on.
void AssetBundleManager::CreateAssetBundleNodeList(Asset<AssetBundleManifestEx> manifest)
{
    statics->assetBundleManifest = manifest;
    if (manifest)
        manifest->UpdateDependancies();
}

Asset<AssetBundleManifestEx> AssetBundleManager::AssetBundleManifest()
{
    return statics->assetBundleManifest;
}

bool AssetBundleManager::IsInitialized()
{
    return static_cast<bool>(statics->assetBundleManifest);
}

// The pointer leads into the manifest's own list, so it must not be kept beyond that manifest.
AssetBundleManifestExInfo* AssetBundleManager::GetManifestNode(std::string_view bundleName)
{
    return IsInitialized() ? AssetBundleManifest()->GetInfo(bundleName) : nullptr;
}

// No variant is chosen here: for a bundle with variants, the name must include the one that is
// meant.
bool AssetBundleManager::ExistsAssetBundle(std::string_view bundleName)
{
    return Instance() && GetManifestNode(bundleName);
}

std::vector<std::string> AssetBundleManager::GetBGMAssetBundleNames()
{
    if (!IsInitialized())
        return {};
    return AssetBundleManifest()->GetFilterdBundleNames(
        [](const std::string& name) { return name.starts_with(MusicBundlePrefix); });
}

BundleLoad AssetBundleManager::LoadAssetBundle(std::string_view bundleName, bool isErrorBlock)
{
    return Instance() ? Instance()->_loadAssetBundle_Inter(bundleName, isErrorBlock, Dependencies::Load) : nullptr;
}

AssetBundleManager::AssetLoad AssetBundleManager::LoadAssetAsync(std::string_view bundleName,
                                                                 const std::string& assetName, AssetType type,
                                                                 std::string extension, bool isErrorBlock)
{
    // Tested before the bundle is requested, because a request takes a reference and a null result
    // would give the caller no reason to release it.
    if (bundleName.empty() || assetName.empty())
        return nullptr;
    return LoadAssetAsync(LoadAssetBundle(bundleName, isErrorBlock), assetName, type, std::move(extension));
}

// The caller's reference has to last until the asset is loaded; giving back the last one unloads
// the bundle.
AssetBundleManager::AssetLoad AssetBundleManager::LoadAssetAsync(BundleLoad bundle, const std::string& assetName,
                                                                 AssetType type, std::string extension)
{
    return StartOperation<AssetBundleLoadAssetOperation>(std::move(bundle), assetName, type, std::move(extension));
}

AssetBundleManager::LevelLoad AssetBundleManager::LoadLevelAsync(std::string_view bundleName, std::string sceneName,
                                                                 bool isAdditive, bool isErrorBlock,
                                                                 LoadedCallback loadedCallback)
{
    if (bundleName.empty() || sceneName.empty())
        return nullptr;
    // The flag goes both to the bundle's download and to the level operation.
    return StartOperation<AssetBundleLoadLevelOperation>(LoadAssetBundle(bundleName, isErrorBlock),
                                                         std::move(sceneName), isAdditive, std::move(loadedCallback),
                                                         isErrorBlock);
}

AssetBundleManager::LevelLoad AssetBundleManager::LoadLevelAsync(BundleLoad bundle, std::string sceneName,
                                                                 bool isAdditive, LoadedCallback loadedCallback)
{
    return StartOperation<AssetBundleLoadLevelOperation>(std::move(bundle), std::move(sceneName), isAdditive,
                                                         std::move(loadedCallback), false);
}

std::shared_ptr<AssetBundleLoadCacheOperation> AssetBundleManager::DownloadCache(std::string_view bundleName)
{
    if (!Instance())
        return nullptr;
    return StartOperation<AssetBundleLoadCacheOperation>(
        Instance()->_loadAssetBundle_Inter(bundleName, true, Dependencies::Ignore));
}

// Gives an operation in every case, a failed one when the request is refused. The error-blocking
// flag only counts for the request that creates the operation; later requests share it with the
// flag it has.
BundleLoad AssetBundleManager::_loadAssetBundle_Inter(std::string_view bundleName, bool isErrorBlock,
                                                      Dependencies dependencies)
{
    // A refused operation is neither listed nor counted, so releasing it does nothing and the next
    // request for the name is judged afresh.
    const auto refused = [bundleName](EAssetBundleState error, std::string message) {
        const auto bundle = std::make_shared<AssetBundleLoadOperation>(std::string(bundleName));
        bundle->Fail(error, std::move(message));
        return bundle;
    };
    if (!IsInitialized()) {
        Log::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return refused(Error_AssetBundleManifestLoad_NotFound, "マニフェストが見つかりませんでした");
    }

    // The variant comes first, because the catalogue's variants are matched by the plain name.
    // That plain name is the key in the operation list, while the stored name is the key in the
    // catalogue.
    const std::string name = AssetBundleManifestEx::RemapVariantName(bundleName, *AssetBundleManifest());
    const std::string storedName = EncryptBundleNameIfNeed(name);
    const AssetBundleManifestExInfo* entry = GetManifestNode(storedName);
    BundleLoad bundle = GetAssetBundleOperation(name);
    // A bundle that is already listed is still shared when the current catalogue no longer has it.
    if (!bundle && !entry) {
        Log::Error("unknown assetbundle. name={},actualName={}", name, storedName);
        return refused(Error_AssetBundleLoad_NotFound, "アセットバンドルが見つかりませんでした");
    }
    if (!bundle) {
        bundle = std::make_shared<AssetBundleLoadOperation>(name, storedName, isErrorBlock);
        assetBundleOperationList.push_back(bundle);
    }

    // Linking twice would enter this bundle twice with its dependencies. A bundle first fetched by
    // DownloadCache has no links yet and gets them at its first full request.
    if (entry && dependencies == Dependencies::Load && bundle->childExpandDep.empty())
        Link(*bundle, *entry);
    for (const BundleLoad& dependency : bundle->childExpandDep)
        StartIfIdle(*dependency);
    // Counted for every request, even for a bundle that is loaded: two requests need two releases.
    // Dependencies are not counted here, as parentDep holds them.
    ++bundle->resourceRefCount;
    StartIfIdle(*bundle);
    return bundle;
}

// The entry's list is already flattened, so there is no recursion. If A needs B and B needs C,
// both B and C get A as dependent, while B is linked to C only when B itself is requested.
void AssetBundleManager::Link(AssetBundleLoadOperation& bundle, const AssetBundleManifestExInfo& entry)
{
    for (const AssetBundleManifestExInfo* needed : entry.expandDep) {
        BundleLoad dependency = GetAssetBundleOperation(needed->assetBundleName);
        if (!dependency) {
            dependency = std::make_shared<AssetBundleLoadOperation>(needed->assetBundleName);
            assetBundleOperationList.push_back(dependency);
        }
        // The first dependent takes charge; _startUnloadAssetBundle passes the role on when it
        // leaves.
        if (dependency->parentDep.empty())
            dependency->managerOperation = &bundle;
        dependency->parentDep.push_back(&bundle);
        bundle.childExpandDep.push_back(dependency);
    }
}

void AssetBundleManager::StartIfIdle(AssetBundleLoadOperation& bundle, bool isManifest)
{
    if (bundle.state != Idle)
        return;
    // Set before the start, so that a repeated call finds the bundle busy. Nothing here sets it
    // back to idle: a failed bundle that is still listed is handed out as failed, not started
    // again.
    bundle.state = AssetBundleLoad_LoadStart;
    bundle.runner = Start(bundle.Load(*this, isManifest));
}

void AssetBundleManager::UnloadAssetBundle(std::string_view bundleName, bool isForce, bool unloadAllLoadedObjects)
{
    if (!Instance() || !IsInitialized())
        return;
    const std::string name = AssetBundleManifestEx::RemapVariantName(bundleName, *AssetBundleManifest());
    Instance()->_unloadAssetBundle_Inter(GetLoadedAssetBundleOperation(name), isForce, unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundle(const BundleLoad& bundle, bool isForce)
{
    if (Instance())
        Instance()->_unloadAssetBundle_Inter(bundle, isForce, false);
}

void AssetBundleManager::UnloadAssetBundleAll(bool unloadAllLoadedObjects)
{
    if (Instance())
        Instance()->ForgetAll(unloadAllLoadedObjects);
}

// The bundle is taken by value, which keeps it alive when the list drops it. With a count of 2, a
// plain release leaves 1 and the bundle stays, a forced one leaves 0. The count never falls below
// 0, so surplus releases are ignored.
void AssetBundleManager::_unloadAssetBundle_Inter(BundleLoad bundle, bool isForce, bool unloadAllLoadedObjects)
{
    if (!bundle || bundle->resourceRefCount < 1)
        return;
    bundle->resourceRefCount = isForce ? 0 : bundle->resourceRefCount - 1;
    _startUnloadAssetBundle(*bundle, unloadAllLoadedObjects);
}

// Nobody releases a request that has failed, so those do not hold a bundle. The caller keeps the bundle's memory.
void AssetBundleManager::_startUnloadAssetBundle(AssetBundleLoadOperation& bundle, bool unloadAllLoadedObjects)
{
    // One dependent is enough to keep a bundle, whatever its own count.
    if (bundle.depRefCount() > 0 || (bundle.resourceRefCount > 0 && !bundle.IsError()))
        return;
    bundle.UnloadBundle(unloadAllLoadedObjects);
    bundle.isAbandoned = true;

    // The exchanged list keeps the dependencies alive through the loop, even when the recursion
    // takes them off the manager's list.
    for (const BundleLoad& dependency : std::exchange(bundle.childExpandDep, {})) {
        // Has to precede the recursion, which would otherwise still see a dependent and keep the
        // bundle. If A needs B and C, and B was also requested directly, releasing A unloads C and
        // leaves a loaded B.
        std::erase(dependency->parentDep, &bundle);
        if (dependency->managerOperation == &bundle)
            dependency->managerOperation = dependency->parentDep.empty() ? nullptr : dependency->parentDep.front();
        _startUnloadAssetBundle(*dependency, unloadAllLoadedObjects);
    }
    std::erase_if(assetBundleOperationList, [&bundle](const BundleLoad& listed) { return listed.get() == &bundle; });
}

// The next request for the bundle starts afresh, unless other bundles depend on it.
void AssetBundleManager::CleanUpAfterFailure(AssetBundleLoadOperation& failed)
{
    // The dependents still point to it, so it stays listed until the last of them goes.
    if (failed.depRefCount() > 0)
        return;
    // The open references are void from here; a late release by handle stops at the count test.
    failed.resourceRefCount = 0;
    _startUnloadAssetBundle(failed, false);
}

// Ignores counts and dependents. The exchanged list keeps the operations alive until each has
// dropped its raw pointers to the others, and an operation that a caller still holds ends with a
// count of 0, so its later release does nothing.
void AssetBundleManager::ForgetAll(bool unloadAllLoadedObjects)
{
    for (const BundleLoad& bundle : std::exchange(assetBundleOperationList, {})) {
        bundle->UnloadBundle(unloadAllLoadedObjects);
        bundle->isAbandoned = true;
        bundle->resourceRefCount = 0;
        bundle->childExpandDep.clear();
        bundle->parentDep.clear();
        bundle->managerOperation = nullptr;
    }
}

// Finds an operation in any state, by its name after the variant was chosen; this does no
// remapping itself.
BundleLoad AssetBundleManager::GetAssetBundleOperation(std::string_view bundleName)
{
    if (!Instance())
        return nullptr;
    const std::vector<BundleLoad>& listed = Instance()->assetBundleOperationList;
    const auto found = std::ranges::find(listed, bundleName, &AssetBundleLoadOperation::AssetBundleName);
    return found == listed.end() ? nullptr : *found;
}

BundleLoad AssetBundleManager::GetLoadedAssetBundleOperation(std::string_view bundleName)
{
    const BundleLoad bundle = GetAssetBundleOperation(bundleName);
    return bundle && bundle->IsLoaded() ? bundle : nullptr;
}

AssetBundleManager::Counts AssetBundleManager::GetAssetBundleCount()
{
    Counts counts;
    if (!Instance())
        return counts;
    for (const BundleLoad& bundle : Instance()->assetBundleOperationList) {
        counts.loaded += bundle->IsLoaded();
        counts.errors += bundle->IsError();
        ++counts.total;
    }
    return counts;
}

bool AssetBundleManager::IsAnyLoading()
{
    const Counts counts = GetAssetBundleCount();
    // What is neither loaded nor failed is still under way: 3 loaded and 1 failed of 5 gives 4 <
    // 5, so true. An empty list gives false.
    return counts.loaded + counts.errors < counts.total;
}

bool AssetBundleManager::IsProcessError()
{
    return Instance() && Instance()->_isProcessError;
}

} // namespace VQX::AssetBundles
