/*
 * Passes requests on to the running battle controller. The instance is fetched anew in each call
 * that needs it, so no reference to an ended battle is kept here.
 */
#include "game/battle/presentation/BattleLinks.h"

#include "game/battle/flow/BattleCtrlNx.h"

namespace VQX::Battle::BattleLinks {

bool InBattle()
{
    return static_cast<bool>(BattleCtrlNx::Instance());
}

bool IsPerfSkip()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle && battle->IsPerfSkip();
}

Ref<OstrelEffectManager> EffectPool()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->EffMan() : nullptr;
}

void Start(Task task)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance())
        battle->Start(std::move(task));
}

int PlaySE(const std::string& bankName, const std::string& cueName)
{
    // Called on the class and not on an instance, so there is no check here for a running battle.
    return BattleCtrlNx::PlaySE(bankName, cueName);
}

int PlaySE(BattleDefine::ESECue cue)
{
    return BattleCtrlNx::PlaySE(cue);
}

} // namespace VQX::Battle::BattleLinks
