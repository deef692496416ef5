#pragma once

#include "engine/scene/Component.h"
#include "game/resources/bundles/LoadOperations.h"

namespace VQX::AssetBundles {

class AssetBundleManifestEx;
struct AssetBundleManifestExInfo;

// Loads bundles with their dependencies and counts the references to them. Every request by name takes one reference,
// which the caller gives back by name:
//
//     const auto load = AssetBundleManager::LoadAssetAsync<Sprite>("cmn_icon", "ICN_04_EXP");
//     co_await load;
//     image->SetSprite(load->GetAsset<Sprite>());
//     AssetBundleManager::UnloadAssetBundle("cmn_icon");
//
// Without a manager the requests give null and the releases do nothing. BundleLoads.h has the loads that offer a retry.
class AssetBundleManager : public Component {
public:
    using BundleLoad = std::shared_ptr<AssetBundleLoadOperation>;
    using AssetLoad = std::shared_ptr<AssetBundleLoadAssetOperation>;
    using LevelLoad = std::shared_ptr<AssetBundleLoadLevelOperation>;
    using LoadedCallback = AssetBundleLoadLevelOperation::LoadedCallback;
    using FuncIsEncryptAsset = std::function<bool(std::string_view bundleName)>;

    struct Counts {
        int loaded = 0;
        int errors = 0;
        int total = 0;
    };

    static constexpr int PARALLEL_DOWNLOADING_NUM = 5;
    static constexpr float DOWNLOAD_TIMEOUT_SECONDS = 60; // without progress
    static constexpr int DOWNLOAD_RETRYCOUNT_MAX = 3;
    static constexpr float DOWNLOAD_RETRYINTERVAL_SECONDS = 3;
    static constexpr std::string_view ERRORDOWNLOAD_TIMEOUTMESSAGE = "Timed out";
    static constexpr std::string_view ERRORDOWNLOAD_DECRYPT = "failed decrypt";

    static Ref<AssetBundleManager> Instance();

    // Where the bundles come from: a folder or web address that holds the platform's folder.
    static void SetSourceAssetBundleURL(std::string_view absolutePath);
    static const std::string& BaseDownloadingURL();
    // The quality variants to load, the preferred one first.
    static const std::vector<std::string>& ActiveVariants();
    static void SetActiveVariants(std::vector<std::string> variants);

    // Drops the manifest and loads it again.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static void CreateAssetBundleNodeList(Asset<AssetBundleManifestEx> manifest);
    static Asset<AssetBundleManifestEx> AssetBundleManifest();
    static bool IsInitialized();
    static AssetBundleManifestExInfo* GetManifestNode(std::string_view bundleName);
    static bool ExistsAssetBundle(std::string_view bundleName);
    static std::vector<std::string> GetBGMAssetBundleNames();

    // An error-blocking load is not even tried while another's failure is being dealt with.
    static BundleLoad LoadAssetBundle(std::string_view bundleName, bool isErrorBlock = false);

    // Null when a name is empty.
    static AssetLoad LoadAssetAsync(std::string_view bundleName, const std::string& assetName, AssetType type,
                                    std::string extension = {}, bool isErrorBlock = false);
    static LevelLoad LoadLevelAsync(std::string_view bundleName, std::string sceneName, bool isAdditive,
                                    bool isErrorBlock = false, LoadedCallback loadedCallback = {});

    template <class T>
    static AssetLoad LoadAssetAsync(std::string_view bundleName, const std::string& assetName,
                                    std::string extension = {}, bool isErrorBlock = false)
    {
        return LoadAssetAsync(bundleName, assetName, AssetType::Of<T>(), std::move(extension), isErrorBlock);
    }

    // From a bundle that the caller has requested already: these take no reference.
    static AssetLoad LoadAssetAsync(BundleLoad bundle, const std::string& assetName, AssetType type,
                                    std::string extension = {});
    static LevelLoad LoadLevelAsync(BundleLoad bundle, std::string sceneName, bool isAdditive,
                                    LoadedCallback loadedCallback = {});

    // Fetches the bundle alone into the cache; it needs no release.
    static std::shared_ptr<AssetBundleLoadCacheOperation> DownloadCache(std::string_view bundleName);

    // Gives back one reference, or all when forced. By name only a loaded bundle is found; one that may still be
    // loading is released by its operation.
    static void UnloadAssetBundle(std::string_view bundleName, bool isForce = false,
                                  bool unloadAllLoadedObjects = false);
    static void UnloadAssetBundle(const BundleLoad& bundle, bool isForce = false);
    // The manifest stays.
    static void UnloadAssetBundleAll(bool unloadAllLoadedObjects);

    static BundleLoad GetAssetBundleOperation(std::string_view bundleName);
    static BundleLoad GetLoadedAssetBundleOperation(std::string_view bundleName);
    static Counts GetAssetBundleCount();
    static bool IsAnyLoading();
    // True from a failed download until every error-blocking load has ended.
    static bool IsProcessError();

    // Which bundles are wrapped, and so stored under a scrambled name.
    static void RegisterIsEncryptAssetFunc(FuncIsEncryptAsset isEncryptAsset);
    static void UnRegisterIsEncryptAssetFuncAll();
    static bool IsEncryptAssetBundle(std::string_view bundleName);
    static std::string EncryptBundleNameIfNeed(std::string_view bundleName);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    friend class AssetBundleLoadOperation;

    enum class Dependencies { Load, Ignore };

    template <class Operation, class... Args>
    static std::shared_ptr<Operation> StartOperation(Args&&... arguments);

    BundleLoad _loadAssetBundle_Inter(std::string_view bundleName, bool isErrorBlock, Dependencies dependencies);
    void Link(AssetBundleLoadOperation& bundle, const AssetBundleManifestExInfo& entry);
    void StartIfIdle(AssetBundleLoadOperation& bundle, bool isManifest = false);
    void _unloadAssetBundle_Inter(BundleLoad bundle, bool isForce, bool unloadAllLoadedObjects);
    void _startUnloadAssetBundle(AssetBundleLoadOperation& bundle, bool unloadAllLoadedObjects);
    void CleanUpAfterFailure(AssetBundleLoadOperation& failed);
    void ForgetAll(bool unloadAllLoadedObjects);

    std::vector<BundleLoad> assetBundleOperationList;
    int webLoadingCount = 0;
    bool _isProcessError = false;
};

} // namespace VQX::AssetBundles

namespace VQX {
using AssetBundles::AssetBundleManager;
}
