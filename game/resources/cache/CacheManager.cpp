/*
 * Downloads chosen groups of bundles into the engine's bundle cache, and reports their size,
 * progress and outcome. Init has to succeed first, since the later calls pick their bundles by the
 * two lists it reads. A request only records the group and sets `step`; a later update starts the
 * Download task, which reserves a slot for each missing bundle, starts the downloads, waits for
 * them and repeats while the player chooses to retry. What counts as missing rests on the isCached
 * flags of the manifest's entries, not on a fresh look into the cache.
 */
#include "game/resources/cache/CacheManager.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/SystemInfo.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/UserTempSave.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/bundles/Utility.h"

#include <algorithm>

namespace VQX::Cache {
namespace {

using AssetBundles::AssetBundleManifestExInfo;
using GameDefine::VQXErrorAction;
using GameDefine::VQXErrorCode;
using Group = CacheManager::Group;

constexpr std::int64_t Mebibyte = 1 << 20;
// Added to both limits set below, so the cache may grow 100 MiB past the size that each is based
// on.
constexpr std::int64_t StorageHeadroom = 100 * Mebibyte;
constexpr int FirstGroupLimit = 10; // the rows below it are the group `First`

PerRun<Ref<CacheManager>> instance;

// `All` matches no row here, because BundleNamesOf takes its names from the manifest. The groups
// overlap: a row with group_id 0 is in both, one with 7 only in `First`, and one with 10 in
// neither.
bool IsInGroup(int groupID, Group group)
{
    return (group == Group::First && groupID < FirstGroupLimit) || (group == Group::NeedOnly && groupID == 0);
}

// A bundle that is not started or has failed counts as 0, so it still weighs on the average.
float ProgressOf(const AssetBundleLoadCacheOperation* download)
{
    if (!download || download->IsError())
        return 0;
    return download->IsDone() ? 1 : download->BundleOperation()->DowloadSystem_Progress();
}

} // namespace

VQX_COMPONENT(CacheManager, "VQX.Cache.CacheManager");

void CacheManager::CacheDownloadInfo::ListFields(Fields& fields)
{
    FIELDS(fields, bundleName, group_id);
}

void CacheManager::OnCreate()
{
    // The newest component takes over. The exchange comes first, so Instance() already gives the
    // new one while the former is destroyed.
    if (const Ref<CacheManager> former = std::exchange(*instance, this))
        former->DestroyComponent();
    // The delay is 150 days in seconds, 12,960,000.
    BundleCache::SetExpirationDelay(CACHE_EXPIRATION_DELAY);
    // A provisional limit of 2048 + 100 = 2148 MiB, until Init knows the real total from the
    // manifest.
    BundleCache::SetMaximumSize(CACHE_MAXIMUM_AVIALABLE_DISK_SPACE + StorageHeadroom);
}

void CacheManager::OnUpdate()
{
    // Download moves `step` on to Download_Main as its first act, so later updates do not start a
    // second task.
    if (step == EStep::Download_Ready)
        Start(Download());
}

Ref<CacheManager> CacheManager::Instance()
{
    return *instance;
}

Group CacheManager::GetSmallDownloadGroup()
{
    return GameManager::UserTempSave_IsTutorialLinkEnd() ? Group::NeedOnly : Group::First;
}

Task CacheManager::Init(DelegateContactEnd endCallback)
{
    const auto manifest = AssetBundleManager::AssetBundleManifest();
    // Room for every bundle of the manifest at once. This replaces the limit from OnCreate, and
    // does so even if the lists then fail to load.
    if (manifest)
        BundleCache::SetMaximumSize(manifest->GetTotalBytes() + StorageHeadroom);
    const bool isReady = manifest && ReadLists();
    if (endCallback)
        endCallback({.errorCode = isReady ? VQXErrorCode::Success : VQXErrorCode::Error_AssetBundle_Manifest});
    co_return;
}

// A missing or empty file is an empty table; a malformed one gives none.
std::optional<CacheManager::Table> CacheManager::ReadTable(std::string_view fileName)
{
    namespace Utility = AssetBundles::Utility;
    const std::string text =
        Utility::LoadTextFile(Utility::StreaminAssetBundlePath_BundlesInRom().append(fileName)).value_or("");
    return Strings::IsBlank(text) ? Table() : Json::Parse<Table>(text);
}

// Both tables are parsed before either is stored, so a malformed file leaves the members as they
// were.
bool CacheManager::ReadLists()
{
    std::optional<Table> downloads = ReadTable("/DOWNLOAD_LIST.json");
    std::optional<Table> blocked = ReadTable("/DOWNLOAD_BLOCK_LIST.json");
    if (!downloads || !blocked)
        return false;
    // BundleNamesOf compares whole strings, so the blocked names are stored in the form that
    // EncryptBundleNameIfNeed gives.
    for (CacheDownloadInfo& row : *blocked)
        row.bundleName = AssetBundleManager::EncryptBundleNameIfNeed(row.bundleName);
    downloadInfoTable = std::move(downloads);
    downloadBlockInfoTable = std::move(*blocked);
    return true;
}

// Reads the manifest and downloadInfoTable unchecked; EntriesOf makes sure of both before it calls
// this.
std::vector<std::string> CacheManager::BundleNamesOf(Group group) const
{
    std::vector<std::string> names;
    if (group == Group::All)
        names = AssetBundleManager::AssetBundleManifest()->GetAllAssetBundles();
    for (const CacheDownloadInfo& row : *downloadInfoTable) {
        if (IsInGroup(row.group_id, group))
            names.push_back(row.bundleName);
    }
    std::erase_if(names, [this](const std::string& name) {
        const bool isBlocked = std::ranges::count(downloadBlockInfoTable, name, &CacheDownloadInfo::bundleName) > 0;
        if (isBlocked)
            Log::Info("DownloadBlock:BundleName={}", name);
        return isBlocked;
    });
    return names;
}

// With their dependencies, blocked or not.
std::vector<AssetBundleManifestExInfo*> CacheManager::EntriesOf(Group group) const
{
    // Callers then loop over nothing: sizes are 0 and no flag is touched.
    if (!AssetBundleManager::IsInitialized() || !downloadInfoTable)
        return {};
    return AssetBundleManager::AssetBundleManifest()->GetManifestInfoWithDep(BundleNamesOf(group));
}

// A result of 0 means either that all is cached or that Init has not succeeded; the log tells the
// two apart.
std::int64_t CacheManager::GetExpectationDownloadSize(Group group) const
{
    if (!downloadInfoTable)
        Log::Error("CacheDownloader:GetExpectationDownloadSize: Please Init ");
    std::int64_t bytes = 0;
    for (const AssetBundleManifestExInfo* entry : EntriesOf(group))
        bytes += entry->isCached ? 0 : entry->fileBytes;
    return bytes;
}

std::int64_t CacheManager::GetExpectationDownloadSize_Megabytes(Group group) const
{
    // The cast drops the fraction: 1,572,864 bytes are 1.5 MiB and give 1, and anything below one
    // MiB gives 0.
    return static_cast<std::int64_t>(static_cast<float>(GetExpectationDownloadSize(group)) / Mebibyte);
}

bool CacheManager::IsPossibleDownload_CheckAvailableSpace(Group group) const
{
    const std::int64_t freeSpace = SystemInfo::FreeSpace(GameDefine::TemporaryCachePath()) / Mebibyte;
    const std::int64_t size = GetExpectationDownloadSize_Megabytes(group);
    Log::Info("IsPossibleDownload_CheckAvailableSpace FreeSpace={}MB, DownloadSize={}MB", freeSpace, size);
    // Strictly less, which makes up for both figures being rounded down: a size of 300.9 counts as
    // 300 and needs at least 301 free.
    return size < freeSpace;
}

// It is const for this object only: the flags lie in the manifest's entries, so a dependency
// shared by two groups is updated for both.
void CacheManager::UpdateChacingFlag(Group group) const
{
    for (AssetBundleManifestExInfo* entry : EntriesOf(group))
        entry->isCached = BundleCache::IsVersionCached(entry->GetCachedAssetBundle());
}

void CacheManager::MarkAsUsed(Group group) const
{
    for (const AssetBundleManifestExInfo* entry : EntriesOf(group))
        BundleCache::MarkAsUsed(entry->GetCachedAssetBundle());
}

bool CacheManager::IsExecutableClearCacheAll() const
{
    return AssetBundleManager::GetAssetBundleCount().loaded == 0;
}

bool CacheManager::ClearCacheAll() const
{
    if (!IsExecutableClearCacheAll())
        return false;
    const bool isCleared = BundleCache::Clear();
    // All flags are read anew even if the clearing failed, since they would otherwise still
    // describe the cache as it was before.
    if (const auto manifest = AssetBundleManager::AssetBundleManifest())
        manifest->UpdateChacingFlags();
    return isCleared;
}

// The last step may be Error, so a failed download can be requested again. The old result is
// cleared here, before the new download starts.
void CacheManager::RequestDownload(Group group)
{
    if (!downloadInfoTable)
        Log::Error("CacheDownloader:Please Init ");
    if (!AssetBundleManager::IsInitialized() || !downloadInfoTable || IsDownloading())
        return;
    requestDownloadGroup = group;
    downloadResult.Clear();
    ClearRequests();
    step = EStep::Download_Ready;
}

// The average over all reserved bundles: with four of them, one done, one at half and two not
// started, it is 1.5 / 4 = 0.375. The highest value so far is kept, because a failed download
// falls back to 0.
float CacheManager::GetDownloadingProgress()
{
    if (step == EStep::Idle)
        return 1;
    // Nothing is reserved between the request and the start of Download, nor after an error; this
    // also keeps the division below from a zero count.
    if (cacheDownloadRequestList.empty())
        return 0;
    float sum = 0;
    for (const auto& [name, download] : cacheDownloadRequestList)
        sum += ProgressOf(download.get());
    downloadProgressMax = std::max(downloadProgressMax, sum / static_cast<float>(cacheDownloadRequestList.size()));
    return downloadProgressMax;
}

Task CacheManager::Download()
{
    step = EStep::Download_Main;
    ReserveMissingBundles();

    EAssetBundleState outcome = EAssetBundleState::Idle;
    VQXErrorAction action = VQXErrorAction::Retry;
    // Success opens no dialog, so the answer stays unset, becomes `None` and ends the loop. A
    // retry goes round with the same slots, and finished downloads are kept.
    while (action == VQXErrorAction::Retry) {
        co_await StartRequests();
        co_await WaitForRequests(outcome);
        const Outcome<VQXErrorAction> answer;
        if (outcome != EAssetBundleState::Done)
            co_await GameManager::AssetBundleErrorWindow(answer.Setter(), outcome);
        action = answer.ValueOr(VQXErrorAction::None);
    }

    if (outcome != EAssetBundleState::Done) {
        downloadResult.SetResultErrorFromArguments(VQXErrorCode::Error_AssetBundle_Bundle, action);
        downloadResult.uniqueErrorCode = static_cast<int>(outcome);
    }
    ClearRequests();
    // Set after the result is complete, because IsDownloading turns false here and a caller may
    // then read the result.
    step = downloadResult.IsError() ? EStep::Error : EStep::Idle;
    if (action == VQXErrorAction::ApplicationQuit)
        GameManager::ApplicationQuit();
}

// So that the progress counts them all from the start.
void CacheManager::ReserveMissingBundles()
{
    for (const AssetBundleManifestExInfo* entry : EntriesOf(requestDownloadGroup)) {
        Log::Info("CacheDownload:{}:{}", entry->isCached ? "cached" : "nocache", entry->assetBundleName);
        if (!entry->isCached && !entry->assetBundleName.empty())
            cacheDownloadRequestList.Add(entry->assetBundleName, nullptr);
    }
    Log::Info("CacheDownload: fileBytes={}", GetExpectationDownloadSize(requestDownloadGroup));
}

// Starts the downloads that have not been started or have failed, a few in each frame.
Task CacheManager::StartRequests()
{
    int startedInFrame = 0;
    // The references into the list live across NextFrame, so the list must not change meanwhile;
    // RequestDownload refuses while `step` is Download_Main.
    for (auto& [name, download] : cacheDownloadRequestList) {
        if (download && !download->IsError())
            continue;
        download = AssetBundleManager::DownloadCache(name);
        // Slots not yet started stay null, and WaitForRequests counts a null slot as an error.
        if (AssetBundleManager::IsProcessError())
            co_return;
        if (++startedInFrame > DOWNLOAD_REQUEST_MAX_PER_FRAME) {
            startedInFrame = 0;
            co_await NextFrame();
        }
    }
}

// `outcome` becomes `Done`, or the first error.
Task CacheManager::WaitForRequests(EAssetBundleState& outcome)
{
    outcome = EAssetBundleState::Done;
    // The first error is the first in list order, not in time. Downloads behind it may still run,
    // and a retry leaves those alone.
    for (const auto& [name, download] : cacheDownloadRequestList) {
        co_await download;
        if (!download || download->IsError()) {
            Log::Error("Error:CacheDownload:{}", name);
            outcome = download ? download->State() : EAssetBundleState::Error_AssetBundleLoad_Other;
            co_return;
        }
    }
}

void CacheManager::ClearRequests()
{
    cacheDownloadRequestList.Clear();
    // Without this the next download would start at the highest progress of the last one.
    downloadProgressMax = 0;
}

} // namespace VQX::Cache
