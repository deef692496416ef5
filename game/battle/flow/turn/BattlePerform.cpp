#include "engine/assets/Template.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattleNotifyHooks.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"

#include <algorithm>

// The performance of orders: the queue is sorted again before each one, orders that can no longer act drop out with a
// notice, the targets are settled, the skill resolves at once and the actor is asked to present what it did.
namespace VQX::Battle {
namespace {

using Kind = BattleOrder::Kind;
using Objects = std::vector<Ref<BattleObject>>;
using E = EBtlEffectType;

bool IsDamageEffect(E type)
{
    return type == E::DmgOhg_Range || type == E::DmgOhg_Single || type == E::DmgNormal;
}

bool Contains(const Objects& list, const Ref<BattleObject>& object)
{
    return std::ranges::find(list, object) != list.end();
}

} // namespace

Task BattleCtrlNx::WaitPopups()
{
    while (Presenter().IsPopDisp())
        co_await NextFrame();
}

// The first order that can act is performed; one that cannot is told and dropped, and the next is tried. The end of a
// wave and a reinforcement are taken up as the battle's own event; with only those asked for, the others wait.
Task BattleCtrlNx::GeneratePerform(bool isOnlySystemOrder)
{
    if (curEvt != BtlEvt::None)
        co_return;
    DropSpentOrders();
    std::size_t position = 0;
    while (position < battleState->waitOrders.size()) {
        const std::shared_ptr<BattleOrder> order = battleState->waitOrders[position];
        if (!order->source) {
            battleState->waitOrders.erase(battleState->waitOrders.begin() + static_cast<std::ptrdiff_t>(position));
            continue;
        }
        battleState->workSelectedTargets0.clear();
        battleState->workSelectedTargets1.clear();
        if (order->kind == Kind::EndWave || order->kind == Kind::Reinforce) {
            TakeUpSystemOrder(order, position);
            co_return;
        }
        if (isOnlySystemOrder) {
            ++position;
            continue;
        }
        const Outcome<bool> performed;
        co_await TryPerform(order, performed);
        if (performed.ValueOr(false))
            co_return;
    }
}

// The queue in order again, without orders whose source is gone or, but for the end of a wave, dead.
void BattleCtrlNx::DropSpentOrders()
{
    if (!battleState->waitOrders.empty())
        SortOrders();
    std::erase_if(battleState->waitOrders, [](const std::shared_ptr<BattleOrder>& order) {
        if (!order->source)
            return true;
        const Ref<BattleUnit> unit = order->source.As<BattleUnit>();
        return order->kind != Kind::EndWave && unit && unit->IsDead();
    });
}

void BattleCtrlNx::TakeUpSystemOrder(const std::shared_ptr<BattleOrder>& order, std::size_t position)
{
    battleState->eventsList.clear();
    battleState->waitOrders.erase(battleState->waitOrders.begin() + static_cast<std::ptrdiff_t>(position));
    curEvt = order->kind == Kind::EndWave ? BtlEvt::EndWave : BtlEvt::Reinforce;
    curOrder = order;
}

// An order whose unit cannot act, or whose counter cannot reach, is told, waited for and cancelled; else its
// notices play, the chain members who cannot join are told, and it is performed.
Task BattleCtrlNx::TryPerform(std::shared_ptr<BattleOrder> order, Outcome<bool> performed)
{
    battleState->eventsList.clear();
    const Ref<BattleObject> source = order->source;
    Task notice;
    if (!CheckAbleToAct(*order, source.As<BattleUnit>().Get()) || !SettleTargets(order, source, notice)) {
        co_await std::move(notice);
        co_await WaitPopups();
        CancelOrder(order);
        performed.Set(false);
        co_return;
    }
    co_await std::move(notice);
    if (!order->chainUnits.empty()) {
        const std::vector<Ref<BattleUnit>> removed = DropUnableChainMembers(*order);
        if (!removed.empty()) {
            BattleNotifyHooks::NotifyDontAct(*this, removed, true, false, true);
            co_await WaitPopups();
        }
    }
    performed.Set(true);
    if (!order->chainUnits.empty())
        co_await ExecuteChain(order);
    else
        co_await ExecuteSingle(order, source);
}

// Whether the order's unit can still act; one that cannot is told, and its caller waits for the pop-ups.
bool BattleCtrlNx::CheckAbleToAct(const BattleOrder& order, BattleUnit* unit)
{
    if (!unit)
        return true;
    const Ref<BattleUnit> self(unit);
    const bool isStopped = unit->IsParalysis() || unit->IsFreeze();
    if (order.counter) {
        if (isStopped || unit->IsBlkCounter()) {
            BattleNotifyHooks::NotifyDontCounter(*this, self, isStopped, !isStopped);
            return false;
        }
        return true;
    }
    if ((order.kind == Kind::Attack || order.kind == Kind::Ohgi) && isStopped) {
        BattleNotifyHooks::NotifyDontAct(*this, {self}, true, false, false);
        return false;
    }
    if (order.kind == Kind::Ohgi && unit->IsBlkOhg()) {
        BattleNotifyHooks::NotifyDontAct(*this, {self}, false, true, false);
        return false;
    }
    return true;
}

// Fills the two target selections; false for a counter that can no longer reach its attacker. A lure or a counter
// that goes ahead is told, and `notice` waits for its pop-ups before the order is performed.
bool BattleCtrlNx::SettleTargets(const std::shared_ptr<BattleOrder>& order, const Ref<BattleObject>& source,
                                 Task& notice)
{
    const std::shared_ptr<BtlSkillNx>& skill = order->skill;
    if (!skill)
        return true;
    if (order->kind == Kind::Ohgi || order->kind == Kind::Support) {
        skill->GetRangeTargets(0, source.Get(), order->target.Get(), battleState->workSelectedTargets0);
        skill->GetRangeTargets(1, source.Get(), order->target.Get(), battleState->workSelectedTargets1);
        return true;
    }
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    Ref<BattleObject> mainTarget = order->target;
    if (unit && !order->counter) {
        const Ref<BattleUnit> lured = _getLuredUnit(unit);
        if (lured && Ref<BattleObject>(lured) != order->target) {
            BattleNotifyHooks::NotifyLured(*this, lured);
            notice = WaitPopups();
            mainTarget = lured;
        }
    }
    skill->GetRangeTargets(0, source.Get(), mainTarget.Get(), battleState->workSelectedTargets0);
    const MASTER_DATA_SKILL_EFFECT* extra = order->extraSkillEffect.get();
    if (skill->IsUseSystemParam() && extra) {
        const SkillTarget target = extra->GetTargetParam();
        BtlSkillNx::GetRangeTargets(target.team, target.select, target.range, source.Get(), order->target.Get(),
                                    battleState->workSelectedTargets1);
    } else {
        skill->GetRangeTargets(1, source.Get(), order->target.Get(), battleState->workSelectedTargets1);
    }
    if (!order->counter)
        return true;
    if (!Contains(battleState->workSelectedTargets0, order->target) || !unit ||
        !unit->IsAttackableTarget(order->target.Get()) || order->notSkill) {
        BattleNotifyHooks::NotifyDontCounter(*this, unit, false, false);
        return false;
    }
    BattleNotifyHooks::NotifyCounter(*this, unit);
    notice = WaitPopups();
    return true;
}

// Members that died, are blocked or stopped, or cannot reach the first target leave the chain. A chain with no first
// target keeps none of them.
std::vector<Ref<BattleUnit>> BattleCtrlNx::DropUnableChainMembers(BattleOrder& order)
{
    const Ref<BattleObject> first =
        battleState->workSelectedTargets0.empty() ? nullptr : battleState->workSelectedTargets0.front();
    std::vector<Ref<BattleUnit>> removed;
    std::erase_if(order.chainUnits, [&](const Ref<BattleUnit>& member) {
        const bool isUnable = !member || member->IsDead() || member->IsBlkChn() || member->IsParalysis() ||
                              member->IsFreeze() || !first || !member->IsAttackableTarget(first.Get());
        if (isUnable && member)
            removed.push_back(member);
        return isUnable;
    });
    return removed;
}

Task BattleCtrlNx::ExecuteChain(std::shared_ptr<BattleOrder> order)
{
    const Ref<BattleUnit> leader = order->source.As<BattleUnit>();
    const std::vector<Ref<BattleUnit>> members = order->chainUnits;
    std::vector<std::shared_ptr<BattlePerformance>> children;
    for (std::size_t k = 0; k <= members.size(); ++k) {
        battleState->mixDamage = 0;
        battleState->turnCounter.clear();
        battleState->chainCur = static_cast<int>(k) + 1;
        battleState->chainLast = k == members.size();
        battleState->chainList = members;
        if (k == 0) {
            order->skill = battleState->defaultChainAttack;
            battleState->chainSource = leader;
            curPerf = _GeneratePerfAct(order, order->source, order->skill, battleState->workSelectedTargets0,
                                       battleState->workSelectedTargets1);
            continue;
        }
        auto child = _GeneratePerfAct(order, members[k - 1], order->skill, battleState->workSelectedTargets0,
                                      battleState->workSelectedTargets1);
        child->ParentPerf = curPerf;
        children.push_back(std::move(child));
    }
    curPerf->ChildPerfs = std::move(children);
    co_await BattleNotifyHooks::NotifyActiveTarget_Coroutine(this, curPerf);
    Presenter().SetLockFF(true);
    if (!order->source->RequestRenkei(curPerf, 0))
        curPerf->SetIsDone(true); // an actor that cannot present it leaves nothing to wait for
    curPerf->SetIsRequest(true);
    FinishOrder(order, order->source, order->result != BattleOrder::Result::Success);
}

Task BattleCtrlNx::ExecuteSingle(std::shared_ptr<BattleOrder> order, Ref<BattleObject> source)
{
    battleState->mixDamage = 0;
    battleState->turnCounter.clear();
    curPerf = _GeneratePerfAct(order, source, order->skill, battleState->workSelectedTargets0,
                               battleState->workSelectedTargets1);
    co_await BattleNotifyHooks::NotifyActiveTarget_Coroutine(this, curPerf);
    const bool isFailed = order->result != BattleOrder::Result::Success;
    if (IsPerfSkip() && source->IsMob()) {
        Presenter().SetLockFF(true);
        co_await _procEnemySkillSkipCoroutine(order);
    } else {
        if (order->kind == Kind::Ohgi)
            Presenter().SetLockFF(true);
        RequestActPerform(curPerf, source);
    }
    FinishOrder(order, source, isFailed);
}

void BattleCtrlNx::FinishOrder(const std::shared_ptr<BattleOrder>& order, const Ref<BattleObject>& source,
                               bool isFailed)
{
    battleState->chainList.clear();
    battleState->chainSource = nullptr;
    battleState->chainCur = 0;
    battleState->chainLast = false;
    CancelOrder(order);
    if (!isFailed) {
        if (order->kind == Kind::Support)
            DispatchEvent_SupportUse(BtlEventType::SupportUse, source, source);
        _AddResultInfoFromOrder(*order);
    }
    Presenter().OnExecOrder(order);
    // A support card goes to the discard pile, whether or not its order failed, once the HUD has taken it out.
    if (order->kind == Kind::Support)
        DiscardSupport(order->source.As<BattleSupport>());
    curEvt = curPerf ? curPerf->Event : BtlEvt::None;
    curOrder = order;
    if (const Ref<BattleUnit> unit = source.As<BattleUnit>())
        waveLastOrderUnits[unit->Team() == ClientTeam ? 0 : 1] = unit;
}

std::shared_ptr<BattlePerformance> BattleCtrlNx::_GeneratePerfAct(const std::shared_ptr<BattleOrder>& order,
                                                                  const Ref<BattleObject>& source,
                                                                  const std::shared_ptr<BtlSkillNx>& skill,
                                                                  const Objects& selectedTargets0,
                                                                  const Objects& selectedTargets1)
{
    auto perf = std::make_shared<BattlePerformance>(BtlEvt::Action, order, source, skill);
    int cost = skill ? skill->UseGauge() : 0;
    const Ref<BattleSupport> card = source.As<BattleSupport>();
    const std::shared_ptr<BattleParty> cardParty = card ? card->Party() : nullptr;
    if (cardParty) {
        cost = cardParty->GetSupReducedCost(cost);
        cardParty->ResetSupReducedCost();
    }
    if (!source->ConsumeGauge(cost, true)) {
        order->result = BattleOrder::Result::Error_NoGauge;
        return perf;
    }
    const auto activation =
        DispatchEvent_Skill(BtlEventType::Activate, source, source, skill, false, selectedTargets0, selectedTargets1);
    const bool isLeverage = order->kind == Kind::Support && skill && skill->Data() && skill->Data()->IsLeverage();
    if (isLeverage && cardParty) {
        const int gauge = cardParty->SupportGauge();
        skill->SetLeverageAlpha(gauge);
        source->ConsumeGauge(gauge, true);
    }
    SkillOutcome outcome = skill ? skill->Resolve(activation.get(), source.Get(), order->counter,
                                                  order->extraSkillEffect.get(), order->extraAddForceValue)
                                 : SkillOutcome{.events = battleState->TakeEvents()};
    if (outcome.result == EBtlRetHandleEvent::Ok)
        order->result = BattleOrder::Result::Success;
    if (skill)
        skill->SetLeverageAlpha(0);
    perf->eventList = std::move(outcome.events);
    perf->mainTargets = selectedTargets0;
    const auto second = skill && skill->Data() ? skill->Data()->_getSkillEffect(1) : nullptr;
    if (second && std::ranges::any_of(std::array{0, 1, 2},
                                      [&second](int at) { return IsDamageEffect(second->GetEffectType(at)); }))
        for (const Ref<BattleObject>& target : selectedTargets1)
            if (!Contains(perf->mainTargets, target))
                perf->mainTargets.push_back(target);
    return perf;
}

bool BattleCtrlNx::RequestActPerform(const std::shared_ptr<BattlePerformance>& inPerf,
                                     const Ref<BattleObject>& inSource)
{
    if (!inPerf || inPerf->IsRequest() || inPerf->Event != BtlEvt::Action || !inSource)
        return false;
    const BattleOrder::Result result = inPerf->Order ? inPerf->Order->result : BattleOrder::Result::Success;
    if (result != BattleOrder::Result::Success) {
        inSource->RequestAct(result == BattleOrder::Result::Error_NoGauge ? EBattleActionType::NoGauge
                                                                          : EBattleActionType::NoTarget,
                             inPerf, 0);
        inPerf->SetIsRequest(true);
        inPerf->SetIsDone(true);
        return false;
    }
    const bool isStarted = inSource->RequestAct(EBattleActionType::Action, inPerf, 0);
    inPerf->SetIsRequest(true);
    if (!isStarted)
        inPerf->SetIsDone(true); // a refused request is over at once, so that the turn does not wait for it
    return isStarted;
}

// A skipped enemy skill shows only a short effect on its source, then its events.
Task BattleCtrlNx::_procEnemySkillSkipCoroutine(std::shared_ptr<BattleOrder> order)
{
    curPerf->SetIsDone(true);
    if (Presenter().StartSkipEffect(order->source))
        while (Presenter().IsSkipEffectPlaying())
            co_await NextFrame();
    if (Presenter().Exists())
        BattleNotifyHooks::RequestNotifyCoroutine(*this, curPerf, false, false);
}

} // namespace VQX::Battle
