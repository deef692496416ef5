/*
 * Marks the battle as waiting for its parties before their set-up is attempted, and answers for a
 * party's removal.
 */
#include "game/battle/flow/BattleCtrlNx.h"

#include "engine/base/Fault.h"

namespace VQX::Battle {

Task BattleCtrlNx::ProcInitParty()
{
    step = Step::InitPartyWait;
    NotBuilt("the battle's parties");
    step = Step::EndBattle;
    co_return;
}

bool BattleCtrlNx::RemoveParty(int)
{
    NotBuilt("BattleParty::Dispose");
    return false;
}

} // namespace VQX::Battle
