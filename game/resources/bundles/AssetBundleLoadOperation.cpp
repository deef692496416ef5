/*
 * Carries one bundle from its request to an opened Bundle or an error. Load waits for the
 * dependencies, then for a free download slot, then runs DownloadWithRetries, which starts,
 * watches and if needed unwraps the download. These steps report through downloadError, and Load
 * turns what is left there into the final state. Operations affect one another through the
 * manager: they share its slot count and its failure flag, which makes other downloads stop.
 */
#include "game/resources/bundles/AssetBundleLoadOperation.h"

#include "engine/assets/BundleRequest.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "game/core/util/Scrambler.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "game/resources/bundles/OstrelEncAsset.h"
#include "game/resources/bundles/WrappedBundles.h"

#include <algorithm>

namespace VQX::AssetBundles {
namespace {

using enum EAssetBundleState;

constexpr std::string_view TimedOut = AssetBundleManager::ERRORDOWNLOAD_TIMEOUTMESSAGE;
constexpr std::string_view FailedDecrypt = AssetBundleManager::ERRORDOWNLOAD_DECRYPT;

// A time-out is recognised anywhere in the message, a decrypt error only as the whole of it.
EAssetBundleState StateOfDownloadError(std::string_view error)
{
    if (Strings::Contains(error, TimedOut))
        return Error_AssetBundleLoad_Timeout;
    return error == FailedDecrypt ? Error_AssetBundleLoad_Decrypt : Error_AssetBundleLoad_Other;
}

} // namespace

AssetBundleLoadOperation::AssetBundleLoadOperation(std::string assetBundleName, std::string actualAssetBundleName,
                                                   bool isErrorBlock)
    : assetBundleName(std::move(assetBundleName)), actualAssetBundleName(std::move(actualAssetBundleName)),
      isErrorBlock(isErrorBlock)
{}

// An error ends it at once, while success also needs every child to have finished.
bool AssetBundleLoadOperation::IsFinished() const
{
    return IsError() || (IsDone() && std::ranges::all_of(childExpandDep, &LoadOperation::IsFinished));
}

float AssetBundleLoadOperation::DowloadSystem_Progress() const
{
    return downloadSystem ? downloadSystem->Progress() : 0;
}

const std::string& AssetBundleLoadOperation::FileName() const
{
    return actualAssetBundleName.empty() ? assetBundleName : actualAssetBundleName;
}

// For a dependency that another bundle is in charge of, this waits for that bundle.
bool AssetBundleLoadOperation::AreDependenciesFinished() const
{
    for (const auto& dependency : childExpandDep) {
        const LoadOperation* inCharge = dependency->managerOperation;
        if (!inCharge)
            return true;
        // When this operation itself is in charge, the dependency is asked directly: this one
        // cannot finish before the wait is over, so asking it would wait forever.
        if (!(inCharge == this ? dependency.get() : inCharge)->IsFinished())
            return false;
    }
    return true;
}

bool AssetBundleLoadOperation::HasFailedDependency() const
{
    return std::ranges::any_of(childExpandDep, [](const auto& dependency) {
        return dependency->IsError() || (dependency->managerOperation && dependency->managerOperation->IsError());
    });
}

// The task runs on the manager, which therefore outlives it.
Task AssetBundleLoadOperation::Load(AssetBundleManager& manager, bool isManifest)
{
    state = AssetBundleLoad_DependenciesLoadedWait;
    co_await WaitUntil([this] { return AreDependenciesFinished(); });

    state = AssetBundleLoad_WebLoadWait;
    co_await WaitUntil([&manager] { return manager.webLoadingCount < AssetBundleManager::PARALLEL_DOWNLOADING_NUM; });
    // Looked at only now, since a failure can come up during either wait above. Without
    // isErrorBlock the download goes ahead regardless.
    if (isErrorBlock && (manager._isProcessError || HasFailedDependency())) {
        Fail(Error_AssetBundleLoad_Other, "Blocked by an earlier failure");
        manager.CleanUpAfterFailure(*this);
        co_return;
    }

    if (!isAbandoned)
        co_await DownloadWithRetries(manager, isManifest);
    // Comes before the look at downloadError, so a released bundle counts as failed even if its
    // download succeeded. This branch leaves the manager's failure flag alone.
    if (isAbandoned) {
        Fail(Error_AssetBundleLoad_Other, "Released while loading");
    } else if (downloadError.empty()) {
        state = Done;
    } else {
        FailDownload();
        manager._isProcessError = true;
        manager.CleanUpAfterFailure(*this);
    }
}

// Holds one download slot throughout, also during the pauses.
Task AssetBundleLoadOperation::DownloadWithRetries(AssetBundleManager& manager, bool isManifest)
{
    ++manager.webLoadingCount;
    const ScopeExit freeSlot([&manager] { --manager.webLoadingCount; });

    // With a maximum of 3 this makes up to four attempts, the first and three retries. A time-out
    // is not tried again.
    for (int retries = 0;; ++retries) {
        BeginDownload(isManifest);
        co_await WatchDownload(manager);
        assetBundle = std::exchange(downloadSystem, nullptr)->GetBundle();
        if (downloadError.empty())
            break;
        if (downloadError == TimedOut || retries == AssetBundleManager::DOWNLOAD_RETRYCOUNT_MAX || isAbandoned)
            co_return;
        co_await WaitRealSeconds(AssetBundleManager::DOWNLOAD_RETRYINTERVAL_SECONDS);
    }

    if (AssetBundleManifestExInfo* entry = AssetBundleManager::GetManifestNode(FileName()))
        entry->isCached = true;
    // Outside the loop, so a container that fails to open is not downloaded again.
    if (IsEncryptBundle())
        co_await Unwrap();
}

void AssetBundleLoadOperation::BeginDownload(bool isManifest)
{
    state = AssetBundleLoad_WebLoading;
    const std::string url = AssetBundleManager::BaseDownloadingURL() + FileName();
    const AssetBundleManifestExInfo* entry = isManifest ? nullptr : AssetBundleManager::GetManifestNode(FileName());
    // A manifest, like a bundle without a manifest entry, is fetched by its address alone, with no
    // cache or crc arguments.
    if (!entry) {
        downloadSystem = BundleRequest::Fetch(url);
        return;
    }
    Log::Info("bundleName={},version={},crc={},hash={}", FileName(), entry->version, entry->crc, entry->hashString);
    downloadSystem = BundleRequest::Fetch(url, entry->GetCachedAssetBundle(), entry->crc);
}

// Another bundle's failure ends this download too, as a time-out, so that the player sees a single dialog.
Task AssetBundleLoadOperation::WatchDownload(AssetBundleManager& manager)
{
    float secondsLeft = AssetBundleManager::DOWNLOAD_TIMEOUT_SECONDS;
    float lastProgress = 0;
    co_await NextFrame();
    while (!downloadSystem->IsDone()) {
        const float progress = downloadSystem->Progress();
        // The limit counts time without progress, not the whole download: with 10 seconds, one
        // that advances every 9 goes on. lastProgress takes the new value on every frame.
        if (progress > std::exchange(lastProgress, progress))
            secondsLeft = AssetBundleManager::DOWNLOAD_TIMEOUT_SECONDS;
        secondsLeft -= Time::UnscaledDelta();
        if (secondsLeft < 0 || manager._isProcessError) {
            downloadError = TimedOut;
            co_return;
        }
        co_await NextFrame();
    }
    downloadError = downloadSystem->Error();
    if (!downloadError.empty())
        Log::Warning("error is [{}]", downloadError);
}

// Replaces the fetched bundle by the one that its container holds.
Task AssetBundleLoadOperation::Unwrap()
{
    // Leaves assetBundle null, so whichever step below fails, the last test sees it.
    const std::shared_ptr<Bundle> outer = std::exchange(assetBundle, nullptr);
    if (const auto container = outer->Load<OstrelEncAsset>(WrappedBundles::ContainerName(assetBundleName))) {
        // Changes the bytes in place, so it has to come before they are moved into the request.
        Util::XOrEncrypt(container->key, container->bin);
        const auto opening = BundleRequest::FromMemory(std::move(container->bin));
        co_await opening;
        assetBundle = opening->GetBundle();
    }
    outer->Unload(true);
    if (!assetBundle)
        downloadError = FailedDecrypt;
}

void AssetBundleLoadOperation::FailDownload()
{
    const std::string url = AssetBundleManager::BaseDownloadingURL() + FileName();
    Log::Error("AssetBundleManager: Download Failed:name={},url={},error={}", assetBundleName, url, downloadError);
    Fail(StateOfDownloadError(downloadError),
         fmt::format("Failed downloading bundle {} from {}: {}", assetBundleName, url, downloadError));
}

void AssetBundleLoadOperation::Fail(EAssetBundleState errorState, std::string message)
{
    state = errorState;
    errorMessage = std::move(message);
    // Also drops a bundle that was already opened, so an operation in error holds none.
    UnloadBundle(true);
}

void AssetBundleLoadOperation::UnloadBundle(bool unloadAllLoadedObjects)
{
    // The member is cleared first, so a second call finds nothing to unload.
    if (const std::shared_ptr<Bundle> bundle = std::exchange(assetBundle, nullptr))
        bundle->Unload(unloadAllLoadedObjects);
}

} // namespace VQX::AssetBundles
