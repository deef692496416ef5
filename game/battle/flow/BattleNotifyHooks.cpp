#include "game/battle/flow/BattleNotifyHooks.h"

namespace VQX::Battle::BattleNotifyHooks {
namespace {

// Installed once as the library loads and never changed after, so no state of a run.
Hooks& Installed()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

void Install(Hooks hooks)
{
    Installed() = std::move(hooks);
}

bool RequestNotifyCoroutine(BattleCtrlNx& ctrl, std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact,
                            bool isIgnorePerfSkip)
{
    return Installed().request && Installed().request(ctrl, std::move(perf), isWithoutDmgReact, isIgnorePerfSkip);
}

Task NotifyCore_Coroutine(Ref<BattleCtrlNx> ctrl, std::vector<std::shared_ptr<BtlEventArgs>> events,
                          bool isWithoutDmgReact)
{
    if (Installed().notifyEvents)
        co_await Installed().notifyEvents(ctrl, std::move(events), isWithoutDmgReact);
}

Task NotifyDot_Coroutine(Ref<BattleCtrlNx> ctrl)
{
    if (Installed().notifyDot)
        co_await Installed().notifyDot(ctrl);
}

Task NotifyActiveTarget_Coroutine(Ref<BattleCtrlNx> ctrl, std::shared_ptr<BattlePerformance> perf)
{
    if (Installed().activeTarget)
        co_await Installed().activeTarget(ctrl, std::move(perf));
}

void NotifyDontAct(BattleCtrlNx& ctrl, const std::vector<Ref<BattleUnit>>& units, bool isParalysis, bool isBlkOhg,
                   bool isBlkChn)
{
    if (Installed().dontAct)
        Installed().dontAct(ctrl, units, isParalysis, isBlkOhg, isBlkChn);
}

void NotifyDontCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter)
{
    if (Installed().dontCounter)
        Installed().dontCounter(ctrl, unit, isParalysis, isBlkCounter);
}

void NotifyLured(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)
{
    if (Installed().lured)
        Installed().lured(ctrl, unit);
}

void NotifyCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)
{
    if (Installed().counter)
        Installed().counter(ctrl, unit);
}

} // namespace VQX::Battle::BattleNotifyHooks
