#include "game/battle/calls/BattleStart.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "game/core/run/Hosting.h"

namespace VQX::GameManager {
namespace {

void AbandonBattle(const Outcome<ContactResult>& result)
{
    GetBattleData().Reset(false);
    result.Set({.errorCode = GameDefine::VQXErrorCode::Error_AssetBundle_Bundle,
                .errorAction = GameDefine::VQXErrorAction::ReturnTitle});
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
    if (GetBattleData().WaveMax() == 0) {
        Log::Error("The battle's stage has no wave");
        AbandonBattle(result);
        co_return;
    }
    co_await GetBattleData().FinalizeBattleSetup();
    co_await UnloadUnusedAssets();
    NotBuilt("BattleResourceLoader's prefetch, behind DispTipsLoadingUI with manual close");
    AbandonBattle(result);
}

Task StartLeagueBattle(ApiCall call, DelegateContactEnd callback)
{
    call.OnText(
        [path = call.Path()](const std::string& replyText) { Log::Info("**pve:{0}**\n{1}\n", path, replyText); });
    const Outcome<ContactResult> result;
    co_await call.Send(result.Setter());
    if (result->IsSuccess())
        co_await PrepareBattle(result);
    if (callback)
        callback(*result);
}

} // namespace VQX::GameManager
