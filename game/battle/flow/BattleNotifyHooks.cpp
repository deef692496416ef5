#include "game/battle/flow/BattleNotifyHooks.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/skills/OverTimeRules.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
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

// The living units on the field, enemies (the higher team) first, as the turn end's passes take them.
std::vector<Ref<BattleUnit>> OverTimeUnitsOf(BattleCtrlNx& ctrl)
{
    std::vector<Ref<BattleUnit>> units;
    for (int i = 0; i < ctrl.GetPartyCount(); ++i)
        if (const auto party = ctrl.GetPartyFromIndex(i))
            party->GetUnitsBy(units, [](BattleUnit& unit) { return unit.IsTargetable(); });
    StableSort(units, [](const Ref<BattleUnit>& a, const Ref<BattleUnit>& b) { return a->Team() > b->Team(); });
    return units;
}

// What one pass of the turn end raised, shown when it raised anything. The next pass meets the battle as the notice
// left it (a blessed unit that this pass felled risen), shown or not.
Task ShowPass(Ref<BattleCtrlNx> ctrl, bool isAny)
{
    Events raised = ctrl ? ctrl->Battle().TakeEvents() : Events{};
    if (isAny && !raised.empty())
        co_await NotifyCore_Coroutine(ctrl, std::move(raised), false);
    if (ctrl)
        ctrl->SettleAfterNotices();
}

// The rules deal each pass, and the notice shows what that pass raised alone: what came before it, or while the one
// before was shown, is dropped.
Task NotifyDot_Coroutine(Ref<BattleCtrlNx> ctrl)
{
    if (!ctrl)
        co_return;
    const std::vector<Ref<BattleUnit>> units = OverTimeUnitsOf(*ctrl);
    ctrl->Battle().TakeEvents();
    co_await ShowPass(ctrl, _applyTakeRegen(units, {EBtlEffectType::RegenValue, EBtlEffectType::RegenValue_Psv}));
    for (const EBtlEffectType kind : {EBtlEffectType::BadPoison, EBtlEffectType::Poison, EBtlEffectType::Bleed}) {
        if (!ctrl)
            co_return;
        ctrl->Battle().TakeEvents();
        co_await ShowPass(ctrl, _applyTakeDot(units, kind));
    }
    if (ctrl)
        ctrl->Battle().TakeEvents();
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
