/*
 * Takes a battle from the server's reply to the point where its bundles are loaded. The reply's
 * handler fills the hand-over record; PrepareBattle then checks its waves, completes the setup and
 * prefetches. A failure there empties the record and replaces the result that the callback
 * receives.
 */
#include "game/battle/calls/BattleStart.h"

#include "engine/base/Log.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/core/run/Hosting.h"
#include "game/ui/overlays/ProgressOverlays.h"

namespace VQX::GameManager {
namespace {

void AbandonBattle(const Outcome<ContactResult>& result)
{
    GetBattleData().Reset(false);
    result.Set({.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Bundle,
                .errorAction = GameDefine::VQXErrorAction::ReturnTitle});
}

// Polled by the overlay, so it copes with a loader that is gone by answering 0.
float PrefetchProgress()
{
    const BattleResourceLoader* loader = BattleResourceLoader::Instance();
    return loader ? loader->GetAssetBundleLoadProgress() : 0;
}

// Every bundle the battle needs is in memory before its scene starts. The tips stay up for the battle to close.
Task PrefetchBattleBundles(Outcome<ContactResult> result)
{
    if (!BattleResourceLoader::Instance()) {
        AbandonBattle(result);
        co_return;
    }
    co_await BattleResourceLoader::Instance()->RequestPrefetchAssetBundleCoroutine();
    DispTipsLoadingUI({.progressDelegate = PrefetchProgress, .isManualClose = true});
    co_await BattleResourceLoader::Instance()->WaitPrefetchAssetBundleCoroutine();
    if (!BattleResourceLoader::Instance()->IsErrorPrefetch())
        co_return;
    // The overlay is set to manual close and no battle will follow to close it, so it is closed
    // here.
    CloseTipsLoadingUI();
    co_await BattleResourceLoader::Instance()->UnprefetchAssetBundleCoroutine();
    AbandonBattle(result);
}

} // namespace

BattleData& BeginHandOver(BattleData::EMode mode, bool isRetry)
{
    BattleData& battle = GetBattleData();
    battle.Reset(isRetry);
    battle.SetMode(mode);
    return battle;
}

Task PrepareBattle(Outcome<ContactResult> result)
{
    // Checked before anything is loaded, since a stage without waves cannot be played.
    if (GetBattleData().WaveMax() == 0) {
        Log::Error("The battle's stage has no wave");
        AbandonBattle(result);
        co_return;
    }
    co_await GetBattleData().FinalizeBattleSetup();
    co_await UnloadUnusedAssets();
    co_await PrefetchBattleBundles(result);
}

Task StartLeagueBattle(ApiCall call, DelegateContactEnd callback)
{
    call.OnText(
        [path = call.Path()](const std::string& replyText) { Log::Info("**pve:{0}**\n{1}\n", path, replyText); });
    // Copies of the outcome share one value, so an error that PrepareBattle sets on its copy is
    // what the callback sees below.
    const Outcome<ContactResult> result;
    co_await call.Send(result.Setter());
    if (result->IsSuccess())
        co_await PrepareBattle(result);
    if (callback)
        callback(*result);
}

} // namespace VQX::GameManager
