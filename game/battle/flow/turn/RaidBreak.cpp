#include "game/battle/flow/turn/RaidBreak.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/RaidLocalData.h"

namespace VQX::Battle {

void PlayPendingBreak(RaidLocalData& raid, bool init, BattlePresenter& presenter)
{
    // The banner comes first, as the boss's break and its reaction follow it in the same frame.
    if (raid.isChangeBreak && !init)
        presenter.DispOnBreak();
    raid.PlayBreak(init);
}

// The shown share lags the gauge until the boss's life bar shows the hit that moved it.
void BattleCtrlNx::UpdateRaidBreakShown()
{
    battleState->raidLocalData.BreakShow();
}

} // namespace VQX::Battle
