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

bool RequestNotifyCoroutine(BattleCtrlNx& ctrl, bool isWithoutDmgReact, bool isIgnorePerfSkip)
{
    return Installed().request && Installed().request(ctrl, isWithoutDmgReact, isIgnorePerfSkip);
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

} // namespace VQX::Battle::BattleNotifyHooks
