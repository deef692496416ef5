/*
 * Runs loads from bundles so that a failure asks the player before it reaches the caller. The
 * loaders pass a first attempt and a function that repeats the request to `LoadWithUI`, which
 * returns a handle at once while `Supervise` awaits the attempts. Failures queue up in
 * `AskPlayer`, whose state is shared by the loads of a run, and go on to the installed error
 * screen. `InitializeAssetBundle` takes the same path for the manifest, once the source of the
 * bundles is set.
 */
#include "game/resources/bundles/BundleLoads.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/UserTempSave.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/Utility.h"
#include "game/resources/bundles/WrappedBundles.h"
#include "game/resources/cache/CacheManager.h"

#include <deque>
#include <optional>

namespace VQX::GameManager {
namespace {

// Installed once as the library loads, so it is no state of a run.
constinit BundleErrorScreen bundleErrorScreen = nullptr;

using GameDefine::VQXErrorAction;
using Handle = std::shared_ptr<ContactLoadOperation>;

// The overloads let the `Supervise` template pick the right setter from the type of the load
// alone.
void Describe(ContactResult& result, const std::shared_ptr<AssetBundleLoadOperation>& load)
{
    result.SetResultFromAssetBundleLoadOperation(load);
}

void Describe(ContactResult& result, const std::shared_ptr<AssetBundleLoadAssetOperation>& load)
{
    result.SetResultFromAssetBundleLoadAssetOperation(load);
}

void Describe(ContactResult& result, const std::shared_ptr<AssetBundleLoadLevelOperation>& load)
{
    result.SetResultFromAssetBundleLoadLevelOperation(load);
}

void Describe(ContactResult& result, const std::shared_ptr<AssetBundleLoadManifestOperation>& load)
{
    result.SetResultFromAssetBundleLoadManifestOperation(load);
}

// Loads that run side by side can fail together. Their dialogs come one at a time, in the order of the failures, and
// once the player has given up on one, those that were waiting for it take that answer without asking again.
struct Asking {
    std::deque<int> queue; // the first is asking
    int nextTurn = 0;
    std::optional<VQXErrorAction> givenUp;
};

PerRun<Asking> asking;

// `None` counts as giving up too, so a dialog that ends without an answer does not start another
// attempt.
bool IsGivenUp(VQXErrorAction action)
{
    return action != VQXErrorAction::Retry;
}

// Buttons take no press while a scene is loading, so that flag is lifted for the dialog.
Task AskPlayer(EAssetBundleState failedState, Outcome<VQXErrorAction> answer)
{
    const int turn = asking->nextTurn++;
    // Has to be read before the push below, after which the queue is never empty.
    const bool waitsForAnother = !asking->queue.empty();
    asking->queue.push_back(turn);
    // Gives up the place on every way out, also when the task is stopped. Otherwise those behind
    // would wait forever.
    const ScopeExit leave([turn] { std::erase(asking->queue, turn); });
    co_await WaitUntil([turn] { return asking->queue.front() == turn; });
    // If loads A and B fail together, A asks and B waits. When A's answer is `ReturnTitle`, B
    // takes it here without a dialog; when it is `Retry`, `givenUp` stays empty and B asks for
    // itself.
    if (waitsForAnother && asking->givenUp) {
        answer.Set(*asking->givenUp);
        co_return;
    }

    // A failure that found the queue empty must not leave an older answer to those that queue up
    // behind it.
    asking->givenUp.reset();
    const bool wasLoadingScene = IsLoadingScene();
    SetIsLoadingScene(false);
    co_await AssetBundleErrorWindow(answer.Setter(), failedState);
    SetIsLoadingScene(wasLoadingScene);
    if (const VQXErrorAction action = answer.ValueOr(VQXErrorAction::None); IsGivenUp(action))
        asking->givenUp = action;
}

// The dialog and a failed result always tell of the first attempt.
template <class Load, class Request>
Task Supervise(Handle handle, Load first, Request requestAgain)
{
    // Marks the handle as done however the task ends, so that whoever waits for it goes on.
    const ScopeExit finish([handle] { handle->isDone = true; });
    // An empty `Load` describes a load that never started. That result stands if `first` is null,
    // since the loop is then skipped.
    Describe(handle->result, Load());
    for (Load attempt = first; attempt; attempt = requestAgain()) {
        co_await attempt;
        if (attempt->IsDone()) {
            // Replaces the failure that an earlier round may have stored, so a retry that succeeds
            // leaves no error behind.
            Describe(handle->result, attempt);
            co_return;
        }

        Describe(handle->result, first);
        const Outcome<VQXErrorAction> answer;
        co_await AskPlayer(first->State(), answer);
        if (answer.ValueOr(VQXErrorAction::None) != VQXErrorAction::Retry) {
            handle->result.errorAction = answer.ValueOr(VQXErrorAction::None);
            co_return;
        }
    }
    // Reached only when a request returned no operation, at first or on a retry.
    Log::Error("Operation NULL Error : {}", static_cast<int>(handle->ErrorCode()));
}

// The first attempt comes as a running load, so that callers can start several side by side, while
// the function is called only for a retry.
template <class Load, class Request>
Handle LoadWithUI(Load first, Request requestAgain)
{
    const auto handle = std::make_shared<ContactLoadOperation>();
    handle->runner = StartTask(Supervise(handle, std::move(first), std::move(requestAgain)));
    return handle;
}

auto AssetRequestFor(std::string bundleName, std::string assetName, AssetType type, std::string extension)
{
    // Captures copies, because a retry can come long after the caller's strings are gone.
    return [=] { return AssetBundleManager::LoadAssetAsync(bundleName, assetName, type, extension, true); };
}

std::string NameOfBundle(const std::shared_ptr<AssetBundleLoadOperation>& bundle)
{
    return bundle ? bundle->AssetBundleName() : std::string();
}

} // namespace

Handle LoadAssetBundleWithUI(std::string_view bundleName)
{
    const auto request = [name = std::string(bundleName)] { return AssetBundleManager::LoadAssetBundle(name, true); };
    return LoadWithUI(request(), request);
}

Handle LoadAssetBundleAssetWithUI(std::string_view bundleName, std::string assetName, AssetType type,
                                  std::string extension)
{
    const auto request = AssetRequestFor(std::string(bundleName), assetName, type, extension);
    return LoadWithUI(request(), request);
}

// The first attempt uses the bundle at hand. A retry asks for it by name instead, because a failed
// bundle operation keeps its error and would fail the next asset load as well.
Handle LoadAssetBundleAssetWithUI(std::shared_ptr<AssetBundleLoadOperation> bundle, std::string assetName,
                                  AssetType type, std::string extension)
{
    return LoadWithUI(AssetBundleManager::LoadAssetAsync(bundle, assetName, type, extension),
                      AssetRequestFor(NameOfBundle(bundle), assetName, type, extension));
}

Handle LoadAssetBundleAssetWithUI(std::shared_ptr<AssetBundleLoadAssetOperation> started, std::string assetName,
                                  AssetType type, std::string extension)
{
    // The name has to be read before the move on the next line empties `started`.
    const std::string bundleName = started ? started->AssetBundleName() : std::string();
    return LoadWithUI(std::move(started), AssetRequestFor(bundleName, assetName, type, extension));
}

Handle LoadAssetBundleLevelWithUI(std::shared_ptr<AssetBundleLoadOperation> bundle, std::string sceneName,
                                  bool isAdditive)
{
    const auto requestByName = [bundleName = NameOfBundle(bundle), sceneName, isAdditive] {
        return AssetBundleManager::LoadLevelAsync(bundleName, sceneName, isAdditive);
    };
    return LoadWithUI(AssetBundleManager::LoadLevelAsync(bundle, sceneName, isAdditive), requestByName);
}

Handle LoadAssetBundleManifestWithUI()
{
    return LoadWithUI(AssetBundleManager::Initialize(), &AssetBundleManager::Initialize);
}

void RegisterAssetBundleManagerFunc()
{
    AssetBundleManager::RegisterIsEncryptAssetFunc(WrappedBundles::IsWrapped);
}

Task InitializeAssetBundle(EInitializeAsestBundle mode, DelegateContactEnd callback)
{
    const Outcome<ContactResult> result;
    // Reports on every way out, with an empty result if none was set. `result` is declared first,
    // so it still exists when this runs.
    const ScopeExit report([&] {
        if (callback)
            callback(result.ValueOr({}));
    });

    // Must come before the manifest load, which starts at once and reads from this source.
    AssetBundleManager::SetSourceAssetBundleURL(mode == EInitializeAsestBundle::Local
                                                    ? AssetBundles::Utility::StreaminAssetBundlePath_BundlesInRom()
                                                    : UserTempSave_AssetURL());
    const Handle manifest = LoadAssetBundleManifestWithUI();
    co_await AwaitAsItEnds(manifest);
    // Without a manifest the cache manager is not started, and the callback gets the failed result
    // with the player's choice.
    if (manifest->IsError()) {
        result.Set(manifest->Result());
        co_return;
    }
    co_await NextFrame();
    co_await Cache::CacheManager::Instance()->Init(result.Setter());
}

void InstallBundleErrorScreen(BundleErrorScreen screen)
{
    bundleErrorScreen = screen;
}

Task AssetBundleErrorWindow(DelegateGetErrorWindowAction callback, EAssetBundleState failedState)
{
    // Without a screen the answer is `ApplicationQuit`, which `AskPlayer` takes as giving up, so
    // no retry follows.
    if (bundleErrorScreen)
        co_await bundleErrorScreen(std::move(callback), failedState);
    else if (callback)
        callback(GameDefine::VQXErrorAction::ApplicationQuit);
}

} // namespace VQX::GameManager
