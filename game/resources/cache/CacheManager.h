#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/run/ContactResult.h"
#include "game/resources/bundles/LoadOperations.h"

namespace VQX::AssetBundles {
struct AssetBundleManifestExInfo;
}

namespace VQX::Cache {

// Fetches groups of bundles into the engine's cache ahead of play.
class CacheManager : public Component {
public:
    using Group = GameDefine::ECacheDownloadGroup;

    enum class EStep {
        Download_Ready = 0,
        Download_Main = 1,
        Idle = -1,
        Error = -3,
    };

    static constexpr std::int64_t CACHE_EXPIRATION_DELAY = 150 * 24 * 60 * 60;
    static constexpr std::int64_t CACHE_MAXIMUM_AVIALABLE_DISK_SPACE = std::int64_t{2} << 30;
    static constexpr int DOWNLOAD_REQUEST_MAX_PER_FRAME = 10;

    static Ref<CacheManager> Instance();
    // What must be there to play on: less once the tutorial is over.
    static Group GetSmallDownloadGroup();

    // Reads the two lists that come with the application. It needs the manifest.
    Task Init(DelegateContactEnd endCallback);

    // Ignored while a download runs.
    void RequestDownload(Group group);
    bool IsDownloading() const { return step != EStep::Idle && step != EStep::Error; }
    // From 0 to 1; it never falls during a download.
    float GetDownloadingProgress();
    const ContactResult& GetDownloadResult() const { return downloadResult; }

    // What is missing from the cache, as of the last UpdateChacingFlag.
    std::int64_t GetExpectationDownloadSize(Group group) const;
    std::int64_t GetExpectationDownloadSize_Megabytes(Group group) const;
    bool IsPossibleDownload_CheckAvailableSpace(Group group) const;

    void UpdateChacingFlag(Group group) const;
    void MarkAsUsed(Group group) const;

    // The cache can be cleared only while no bundle is loaded.
    bool IsExecutableClearCacheAll() const;
    bool ClearCacheAll() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // A row of either list; the block list has no groups.
    struct CacheDownloadInfo {
        void ListFields(Fields& fields);

        std::string bundleName;
        int group_id = 0;
    };

    using Table = std::vector<CacheDownloadInfo>;

    static std::optional<Table> ReadTable(std::string_view fileName);

    bool ReadLists();
    std::vector<std::string> BundleNamesOf(Group group) const;
    std::vector<AssetBundles::AssetBundleManifestExInfo*> EntriesOf(Group group) const;
    Task Download();
    void ReserveMissingBundles();
    Task StartRequests();
    Task WaitForRequests(EAssetBundleState& outcome);
    void ClearRequests();

    std::optional<Table> downloadInfoTable;
    Table downloadBlockInfoTable;
    Group requestDownloadGroup = Group::All;
    EStep step = EStep::Idle;
    ContactResult downloadResult;
    // By bundle name; null until that bundle's download has been started.
    OrderedMap<std::string, std::shared_ptr<AssetBundleLoadCacheOperation>> cacheDownloadRequestList;
    float downloadProgressMax = 0;
};

} // namespace VQX::Cache
