/*
 * Builds the battle's event records and sends them through DispatchEvent, which logs each one,
 * offers it to the skills if asked, and passes a kill on to OnKilledUnit. The typed variants fill
 * their record completely before dispatching, because handlers read it during the call, and then
 * return that same record. The rest are helpers that share the battle state: walks over the units'
 * skills, a search of the current performance's events, and the making and finding of orders.
 */
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"

// Raising events, offering them to the skills on the field, and the kill bookkeeping that follows a kill.
namespace VQX::Battle {
namespace {

// Gives a record of the wanted class its type and its two ends. The class has to be constructible
// from the event type alone and to carry source and target; further fields are left to the caller.
template <class Record>
std::shared_ptr<Record> NewUnitsEvent(BtlEventType type, Ref<BattleObject> source, Ref<BattleObject> target)
{
    auto record = std::make_shared<Record>(type);
    record->source = std::move(source);
    record->target = std::move(target);
    return record;
}

} // namespace

// Logs the event before any skill sees it, so an event raised by a handler stands after its cause
// in eventsList. With isDispatchSkill false the event is still logged, and a kill still has its
// consequences.
void BattleCtrlNx::DispatchEvent(const std::shared_ptr<BtlEventArgs>& eventArgs, bool isDispatchSkill)
{
    battleState->eventsList.push_back(eventArgs);
    if (isDispatchSkill) {
        // A handler may raise events of its own: they are dispatched at once, inside this offering.
        const std::vector<PartyPtr> parties = battleState->partyHolder;
        // The loop runs over a copy of the party list, so a handler that changes partyHolder
        // cannot invalidate it. Members are fetched when their party's turn comes, so later
        // parties are seen as earlier handlers left them.
        for (const PartyPtr& party : parties) {
            std::vector<Ref<BattleUnit>> members;
            party->GetUnitsBy(members, [](BattleUnit&) { return true; });
            for (const Ref<BattleUnit>& unit : members) {
                if (!unit)
                    continue;
                // The local list shares ownership of the skills, so a skill whose handler makes
                // its unit drop it lives until the loop is done with it.
                std::vector<std::shared_ptr<BtlSkillNx>> skills;
                unit->GetSkillsBy(&skills, [](const BtlSkillNx&) { return true; });
                for (const auto& skill : skills)
                    if (skill)
                        skill->HandleEvent(eventArgs.get(), unit.Get());
            }
        }
    }
    // Runs after the skills have answered, so reinforcements and the wave's end are judged on the
    // state their handlers left. A kill raised inside a handler goes through this step before the
    // outer event continues.
    if (eventArgs->eventType == BtlEventType::UnitKill)
        OnKilledUnit(eventArgs);
}

std::shared_ptr<BtlEventArgs_Skill> BattleCtrlNx::DispatchEvent_Skill(
    BtlEventType eventType, Ref<BattleObject> source, Ref<BattleObject> target, std::shared_ptr<BtlSkillNx> skill,
    bool isDispatch, std::vector<Ref<BattleObject>> selectedTargets0, std::vector<Ref<BattleObject>> selectedTargets1)
{
    auto record = NewUnitsEvent<BtlEventArgs_Skill>(eventType, std::move(source), std::move(target));
    record->skill = std::move(skill);
    record->selectedTargets0 = std::move(selectedTargets0);
    record->selectedTargets1 = std::move(selectedTargets1);
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_Token> BattleCtrlNx::DispatchEvent_Token(std::shared_ptr<BtlEffectToken> effectToken,
                                                                      Ref<BattleObject> source, Ref<BattleUnit> target,
                                                                      BtlEventType eventType, bool isDispatch,
                                                                      EBtlEffectType inTriggerEffType,
                                                                      std::shared_ptr<BtlSkillNx> skill,
                                                                      EBtlEffectType srcEffType)
{
    auto record = NewUnitsEvent<BtlEventArgs_Token>(eventType, std::move(source), target);
    record->skill = std::move(skill);
    // A token stands in for a trigger type the caller left Invalid: a Lure token with Invalid
    // gives Lure, while an explicit Fast stays Fast whatever the token is. Without a token,
    // Invalid is stored as it is. This has to be read before the token is moved into the record
    // below.
    const EBtlEffectType trigger =
        effectToken && inTriggerEffType == EBtlEffectType::Invalid ? effectToken->EffectType() : inTriggerEffType;
    record->values[0] = static_cast<int>(trigger);
    record->values[1] = static_cast<int>(srcEffType);
    record->token = std::move(effectToken);
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_AddOhgGauge>
BattleCtrlNx::DispatchEvent_AddOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int value0)
{
    auto record =
        NewUnitsEvent<BtlEventArgs_AddOhgGauge>(BtlEventType::UnitAddOhgGauge, std::move(source), std::move(target));
    record->values[0] = value0;
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_BlkOhgGauge>
BattleCtrlNx::DispatchEvent_BlkAddOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int)
{
    auto record =
        NewUnitsEvent<BtlEventArgs_BlkOhgGauge>(BtlEventType::UnitAddOhgGauge, std::move(source), std::move(target));
    // The gauge events share the type UnitAddOhgGauge, so a reader must tell them apart by the
    // record's class and, within this class, by blkType: 0 here, 1 in
    // DispatchEvent_BlkSubOhgGauge.
    record->blkType = 0;
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_BlkOhgGauge>
BattleCtrlNx::DispatchEvent_BlkSubOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int)
{
    auto record =
        NewUnitsEvent<BtlEventArgs_BlkOhgGauge>(BtlEventType::UnitAddOhgGauge, std::move(source), std::move(target));
    record->blkType = 1;
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_BlkStopOhgGauge>
BattleCtrlNx::DispatchEvent_BlkStopOhgGauge(Ref<BattleObject> source, Ref<BattleObject> target, bool isDispatch, int)
{
    // Carries the same event type as the other gauge events and sets no blkType; its record class
    // is what marks it.
    auto record = NewUnitsEvent<BtlEventArgs_BlkStopOhgGauge>(BtlEventType::UnitAddOhgGauge, std::move(source),
                                                              std::move(target));
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_Skill> BattleCtrlNx::DispatchEvent_UnitDamage(Ref<BattleObject> source,
                                                                           Ref<BattleObject> target, int damage,
                                                                           int prevHp, int nextHp,
                                                                           const BtlDamageInfo* damageInfo,
                                                                           BtlEventType eventType, bool isDispatch)
{
    // Without a target nothing is logged or offered, and the caller gets null instead of a record.
    if (!target)
        return nullptr;
    auto record = NewUnitsEvent<BtlEventArgs_Skill>(eventType, std::move(source), std::move(target));
    // The three numbers are stored as passed in and not checked against each other. A blow of 500
    // reported with HP going from 300 to 0 is kept as 500, 300, 0, so the HP really lost is
    // values[1] - values[2].
    record->values[0] = damage;
    record->values[1] = prevHp;
    record->values[2] = nextHp;
    if (damageInfo)
        record->SetDamageInfo(*damageInfo);
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_Skill> BattleCtrlNx::DispatchEvent_PartyEffect(Ref<BattleObject> source,
                                                                            std::shared_ptr<BattleParty> target,
                                                                            BtlEventType eventType, bool isDispatch)
{
    if (!target)
        return nullptr;
    // The event is aimed at a party, so its unit target stays null and a handler has to look at
    // targetParty instead. As with damage, a missing party yields null and no event.
    auto record = NewUnitsEvent<BtlEventArgs_Skill>(eventType, std::move(source), nullptr);
    record->targetParty = std::move(target);
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_SupportUse>
BattleCtrlNx::DispatchEvent_SupportUse(BtlEventType eventType, Ref<BattleObject> source, Ref<BattleObject> target)
{
    auto record = NewUnitsEvent<BtlEventArgs_SupportUse>(eventType, std::move(source), std::move(target));
    // There is no switch for the caller here: a support event is offered to the skills every time.
    DispatchEvent(record, true);
    return record;
}

std::shared_ptr<BtlEventArgs_Skill> BattleCtrlNx::DispatchEvent_UnitKill(Ref<BattleObject> killer,
                                                                         Ref<BattleObject> killed, int damage,
                                                                         const BtlDamageInfo* damageInfo,
                                                                         bool isDispatch)
{
    // Dispatching this type is what sets OnKilledUnit going, also when isDispatch is false. A null
    // victim is still logged, and OnKilledUnit then returns without doing anything.
    auto record = NewUnitsEvent<BtlEventArgs_Skill>(BtlEventType::UnitKill, std::move(killer), std::move(killed));
    record->values[0] = damage;
    if (damageInfo)
        record->SetDamageInfo(*damageInfo);
    DispatchEvent(record, isDispatch);
    return record;
}

std::shared_ptr<BtlEventArgs_FreezeUnthaw> BattleCtrlNx::DispatchEvent_FreezeUnthaw(Ref<BattleObject> source,
                                                                                    Ref<BattleObject> target)
{
    auto record =
        NewUnitsEvent<BtlEventArgs_FreezeUnthaw>(BtlEventType::FreezeUnthaw, std::move(source), std::move(target));
    DispatchEvent(record, true);
    return record;
}

// Collects the units first and each unit's skills just before visiting them, then hands every
// non-null skill to the action together with its unit.
void BattleCtrlNx::_DoSkill(
    const std::function<void(const std::shared_ptr<BtlSkillNx>&, const Ref<BattleUnit>&)>& action)
{
    std::vector<Ref<BattleUnit>> units;
    GetAllUnits(units);
    for (const Ref<BattleUnit>& unit : units) {
        std::vector<std::shared_ptr<BtlSkillNx>> skills;
        unit->GetSkillsBy(&skills, [](const BtlSkillNx&) { return true; });
        for (const auto& skill : skills)
            if (skill)
                action(skill, unit);
    }
}

void BattleCtrlNx::_clearPassiveFlag()
{
    _DoSkill([](const std::shared_ptr<BtlSkillNx>& skill, const Ref<BattleUnit>&) { skill->PullStandyByPassive(); });
}

void BattleCtrlNx::_clearExecCountSkill()
{
    _DoSkill([](const std::shared_ptr<BtlSkillNx>& skill, const Ref<BattleUnit>&) { skill->ClearExecCountWave(); });
}

bool BattleCtrlNx::_existsEventOnCurPerf(const std::function<bool(const BtlEventArgs&)>& condition) const
{
    // Calling an empty std::function would throw, so a missing condition counts as no match, as
    // does the time when no performance is current. The search covers that performance's own list,
    // not the battle-wide eventsList.
    if (!condition || !curPerf)
        return false;
    return std::ranges::any_of(curPerf->eventList,
                               [&condition](const auto& event) { return event && condition(*event); });
}

// Makes and numbers an order but does not queue it; the caller has to push it onto waitOrders.
std::shared_ptr<BattleOrder> BattleCtrlNx::NewOrder(BattleOrder::Kind kind, Ref<BattleObject> source)
{
    auto order = std::make_shared<BattleOrder>();
    // Numbers rise in order of creation, 7 and then 8, and _sortOrderFunc falls back on them when
    // nothing else decides.
    order->no = orderNoGen++;
    order->kind = kind;
    order->source = std::move(source);
    return order;
}

// Returns the first match in the queue's present order, or null when there is none.
std::shared_ptr<BattleOrder> BattleCtrlNx::FindOrderBy(BattleOrder::Kind kind) const
{
    const auto found =
        std::ranges::find_if(battleState->waitOrders, [kind](const auto& order) { return order->kind == kind; });
    return found == battleState->waitOrders.end() ? nullptr : *found;
}

} // namespace VQX::Battle
