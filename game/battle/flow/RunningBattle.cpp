#include "game/battle/flow/RunningBattle.h"

#include "engine/base/Fault.h"
#include "game/ui/scenes/SceneRootBridge.h"

namespace VQX::Battle {

bool IsBattleRunning()
{
    const Ref<SceneRootBridge> bridge = SceneRootBridge::Instance();
    return bridge && bridge->NowRootTag() == RootTag::Battle;
}

RaidLocalData* RunningRaidLocalData()
{
    NotBuilt("BattleCtrlNx::raidLocalData");
    return nullptr;
}

const BattleSkillParam* RunningSkillParam()
{
    NotBuilt("BattleCtrlNx::skillParam");
    return nullptr;
}

} // namespace VQX::Battle
