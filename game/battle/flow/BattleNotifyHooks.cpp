#include "game/battle/flow/BattleNotifyHooks.h"

#include "engine/base/Log.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BtlEventArgs.h"

namespace VQX::Battle {

std::vector<std::shared_ptr<BtlEventArgs>> NotifyContext::TakeEvents() const
{
    return takeEvents ? takeEvents() : std::vector<std::shared_ptr<BtlEventArgs>>{};
}

bool NotifyContext::IsNeedDeadCoroutine() const
{
    return !isNeedDeadCoroutine || isNeedDeadCoroutine();
}

void NotifyContext::End() const
{
    if (onEnd)
        onEnd();
}

namespace BattleNotifyHooks {
namespace {

// Installed once as the library loads and never changed after, so no state of a run.
Hooks& Installed()
{
    static Hooks hooks;
    return hooks;
}

// What the battle hands a notification: its presenter, parties and intervals, and its course's answers, which a
// battle that has gone gives as a task on its own would have them.
NotifyContext ContextOf(BattleCtrlNx& ctrl)
{
    NotifyContext context;
    context.stage = ctrl.SharedPresenter();
    for (int i = 0; i < ctrl.GetPartyCount(); ++i)
        context.parties.push_back(ctrl.GetPartyFromIndex(i));
    context.damagePopInterval = ctrl.timeParam().damagePopInterval;
    context.buffPopInterval = ctrl.timeParam().buffPopInterval;
    const Ref<BattleCtrlNx> battle(&ctrl);
    context.takeEvents = [battle] { return battle ? battle->Battle().TakeEvents() : Events{}; };
    context.isNeedDeadCoroutine = [battle] { return !battle || battle->_isNeedDeadCoroutine(); };
    context.onEnd = Bind(&ctrl, &BattleCtrlNx::EndNotice);
    return context;
}

} // namespace

void Install(Hooks hooks)
{
    Installed() = std::move(hooks);
}

// A notice finds the pop-ups shown: a base camera request that hid them and was not taken back is taken back here.
bool RequestNotifyCoroutine(BattleCtrlNx& ctrl, std::shared_ptr<BattlePerformance> perf, bool isWithoutDmgReact,
                            bool isIgnorePerfSkip)
{
    if (!Installed().notify || ctrl.IsNoticeHeld())
        return false;
    NotifyStage& stage = ctrl.Presenter();
    if (stage.IsDispOffAllPop()) {
        Log::Warning("error: play bse cam, before notify");
        stage.ShowAllPops();
    }
    const bool isWithout = isWithoutDmgReact && (isIgnorePerfSkip || !ctrl.IsPerfSkip());
    ctrl.StartNotice(Installed().notify(ContextOf(ctrl), std::move(perf), std::nullopt, isWithout));
    stage.UnlockFastForward();
    return true;
}

Task NotifyCore_Coroutine(Ref<BattleCtrlNx> ctrl, Events events, bool isWithoutDmgReact)
{
    if (ctrl && Installed().notify)
        co_await Installed().notify(ContextOf(*ctrl), nullptr, std::move(events), isWithoutDmgReact);
}

Task NotifyDot_Coroutine(Ref<BattleCtrlNx> ctrl)
{
    if (ctrl && Installed().notifyDot)
        co_await Installed().notifyDot(ContextOf(*ctrl));
}

Task NotifyActiveTarget_Coroutine(Ref<BattleCtrlNx> ctrl, std::shared_ptr<BattlePerformance> perf)
{
    if (ctrl && Installed().activeTarget)
        co_await Installed().activeTarget(ContextOf(*ctrl), std::move(perf));
}

void NotifyDontAct(BattleCtrlNx& ctrl, const std::vector<Ref<BattleUnit>>& units, bool isParalysis, bool isBlkOhg,
                   bool isBlkChn)
{
    if (Installed().dontAct)
        Installed().dontAct(ContextOf(ctrl), units, isParalysis, isBlkOhg, isBlkChn);
}

void NotifyDontCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit, bool isParalysis, bool isBlkCounter)
{
    if (Installed().dontCounter)
        Installed().dontCounter(ContextOf(ctrl), unit, isParalysis, isBlkCounter);
}

void NotifyLured(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)
{
    if (Installed().lured)
        Installed().lured(ContextOf(ctrl), unit);
}

void NotifyCounter(BattleCtrlNx& ctrl, const Ref<BattleUnit>& unit)
{
    if (Installed().counter)
        Installed().counter(ContextOf(ctrl), unit);
}

} // namespace BattleNotifyHooks
} // namespace VQX::Battle
