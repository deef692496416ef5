/*
 * Gives the rest of the game free functions that look up the running battle's controller at each
 * call instead of holding on to it. Requests pass straight to the controller and lapse without
 * one, while the question whether a battle runs goes to the scene root instead.
 */
#include "game/battle/flow/RunningBattle.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BattleData.h"
#include "game/ui/scenes/SceneRootBridge.h"

namespace VQX::Battle {

bool IsBattleRunning()
{
    const Ref<SceneRootBridge> bridge = SceneRootBridge::Instance();
    return bridge && bridge->NowRootTag() == RootTag::Battle;
}

// The pointer leads into the controller's own data, so it should be used at once and not kept
// beyond the battle.
RaidLocalData* RunningRaidLocalData()
{
    const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
    return ctrl ? &ctrl->GetRaidLocalData() : nullptr;
}

void PlayRunningBattleVoice(BattleDefine::EVoiceType type)
{
    if (const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance())
        ctrl->PlayVoice(type, {});
}

void SetRunningBattleImmortality(bool isOn, int team, int unit)
{
    const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance();
    if (ctrl && isOn)
        ctrl->AdvImmortalityOn(team, unit);
    else if (ctrl)
        ctrl->AdvImmortalityOff(team, unit);
}

void AddRunningBattleTurnPoints(int team, int unit, int points)
{
    if (const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance())
        ctrl->AdvTurnPointAdd(team, unit, points);
}

void AddRunningBattleSupportPoints(int points)
{
    if (const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance())
        ctrl->AdvSupportPointAdd(points);
}

void CancelAutoRetry()
{
    BattleData& handOver = GameManager::GetBattleData();
    // Written before the controller is sought, so the choice holds even when there is no button to
    // update.
    handOver.AutoType = BattleData::EAutoType::Auto;
    if (const Ref<BattleCtrlNx> ctrl = BattleCtrlNx::Instance())
        ctrl->Presenter().ShowAuto(handOver.AutoType);
}

} // namespace VQX::Battle
