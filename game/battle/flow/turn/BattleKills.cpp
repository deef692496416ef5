/*
 * Turns a kill into its consequences: OnKilledUnit tallies the death and queues Reinforce and
 * EndWave orders in waitOrders, where the turn's sorting ranks them ahead of the units' actions.
 * The other methods set up units that are already dead, pick the target a lure forces on an
 * attacker, and record the skills and cards the player's side used.
 */
#include "engine/base/StableSort.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/handover/BtlResultInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"

// What a kill sets going, the guard of the battle's last unit, the lure, and the tally of what the player used.
namespace VQX::Battle {
namespace {

bool IsOpen(const BattleUnit& unit)
{
    return !unit.IsBlessing();
}

} // namespace

void BattleCtrlNx::OnKilledUnit(const std::shared_ptr<BtlEventArgs>& inEventArg)
{
    // A record of another class makes the cast null, which leaves killed null and ends the method
    // below.
    const auto record = std::dynamic_pointer_cast<BtlEventArgs_Units>(inEventArg);
    const Ref<BattleUnit> killed = record ? record->target.As<BattleUnit>() : nullptr;
    // A unit in the blessing state revives: its fall counts no death, calls nobody in and ends nothing.
    if (!killed || !IsOpen(*killed))
        return;
    if (BtlResultInfo* result = battleState->Result())
        result->AddUnitResult_Dead(killed->Data());
    const PartyPtr party = killed->Party();
    // A Reinforce order that is still waiting blocks a new batch. With two living bench members,
    // the first kill queues two orders, both pointing at the fallen unit, and a second kill adds
    // none while either is still queued.
    if (!FindOrderBy(BattleOrder::Kind::Reinforce) && party) {
        std::vector<Ref<BattleUnit>> bench;
        party->GetUnitsBy(bench, [](BattleUnit& unit) { return unit.IsBench() && !unit.IsDead(); });
        for (const Ref<BattleUnit>& member : bench) {
            auto order = NewOrder(BattleOrder::Kind::Reinforce, member);
            order->target = killed;
            battleState->waitOrders.push_back(std::move(order));
        }
    }
    // In a multi raid the boss's fall is enough to end the wave even if others of its party still
    // stand.
    const bool isBossDown = battleState->terms.IsMultiRaid() && battleState->raidLocalData.bossUnit == killed;
    // A party with a member in the blessing state is not down yet, even when all of it counts as
    // dead.
    const bool isPartyDown = party && party->IsAllDead() && !party->IsAnyBlessing();
    if ((isBossDown || isPartyDown) && !_isExistEndWaveOrder())
        battleState->waitOrders.push_back(NewOrder(BattleOrder::Kind::EndWave, record->source));
}

void BattleCtrlNx::_applyInitialDeadState()
{
    FuncUnitsBy([](const Ref<BattleUnit>& unit) {
        if (!unit->IsDead())
            return;
        // These deaths raise no UnitKill event, so they bring no tally, reinforcement or wave end.
        unit->SetDeadNotified(true);
        unit->SetDispChara(false);
    });
}

Ref<BattleUnit> BattleCtrlNx::_getLuredUnit(const Ref<BattleUnit>& sourceUnit)
{
    if (!sourceUnit)
        return nullptr;
    // The Lure token takes precedence; CompoPas_Immortal counts only for a unit without one.
    const auto luringToken = [](const BattleUnit& unit) {
        auto token = unit.Status().GetTokenFromType(EBtlEffectType::Lure);
        return token ? token : unit.Status().GetTokenFromType(EBtlEffectType::CompoPas_Immortal);
    };
    std::vector<Ref<BattleUnit>> lurers;
    for (const Ref<BattleObject>& object : sourceUnit->GetAttackableTargets())
        if (const Ref<BattleUnit> unit = object.As<BattleUnit>(); unit && luringToken(*unit))
            lurers.push_back(unit);
    StableSort(lurers, [](const Ref<BattleUnit>& a, const Ref<BattleUnit>& b) {
        return static_cast<int>(a->Line()) < static_cast<int>(b->Line());
    });
    // Each lurer is checked on its own force value and the first success wins. If all fail the
    // result is null, meaning no target is forced.
    for (const Ref<BattleUnit>& unit : lurers)
        if (BattleUtil::CheckExec(luringToken(*unit)->ForceValue()))
            return unit;
    return nullptr;
}

void BattleCtrlNx::_AddResultInfoFromOrder(const BattleOrder& order)
{
    if (!order.source || order.source->Team() != ClientTeam)
        return;
    BtlResultInfo* result = battleState->Result();
    if (!result)
        return;
    if (order.kind == BattleOrder::Kind::Ohgi && order.skill) {
        result->AddResultUseOhgiIDs(order.skill->SkillMasterID());
        return;
    }
    if (order.kind != BattleOrder::Kind::Support)
        return;
    if (const Ref<BattleSupport> card = order.source.As<BattleSupport>(); card && card->DataPtr())
        result->AddResultUseSupportIDs(card->Data().SupportCharaMasterID());
}

} // namespace VQX::Battle
