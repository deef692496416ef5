/*
 * Three coroutines that report the battle's progress through the shared `step`: each sets its own
 * phase on entry, and `EndBattle` as the last thing before it returns.
 */
#include "game/battle/flow/BattleCtrlNx.h"

#include "engine/base/Fault.h"

namespace VQX::Battle {

Task BattleCtrlNx::ProcStartWave()
{
    step = Step::StartWaveWait;
    NotBuilt("the battle's waves");
    step = Step::EndBattle;
    co_return;
}

Task BattleCtrlNx::ProcRunWave(bool)
{
    step = Step::WaveMain_CmdSel;
    NotBuilt("the battle's turns");
    step = Step::EndBattle;
    co_return;
}

Task BattleCtrlNx::ProcEndWave()
{
    step = Step::EndWaveWait;
    NotBuilt("the end of a wave");
    step = Step::EndBattle;
    co_return;
}

} // namespace VQX::Battle
