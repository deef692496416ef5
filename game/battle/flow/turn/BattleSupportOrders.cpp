/*
 * Keeps support orders in battleState->waitOrders in step with the player's card selections and
 * works out what they cost. KeepSupportOrder looks a card up with FindOrderBy, then queues it
 * through NewSupportOrder or takes it out through CancelOrder. The cost methods read that same
 * queue together with the party's gauge, so their answers change as orders come and go.
 * SpendUnusableSupport charges a card by that reckoning without queueing an order.
 */
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/core/save/Config.h"
#include "game/data/master/tables/Skill.h"

#include <algorithm>

namespace VQX::Battle {

namespace {

bool IsLeverageCard(const BattleSupport& card)
{
    const std::shared_ptr<MASTER_DATA_SKILL> skill = card.SkillData();
    return skill && skill->IsLeverage();
}

} // namespace

bool BattleCtrlNx::IsPerfSkip() const
{
    return GameManager::ConfigData().IsBattlePerfSkip() || GameManager::GetBattleData().IsEnableFF();
}

// Kind and source must both match. The earliest such order in the queue wins, and null means that
// none is waiting.
std::shared_ptr<BattleOrder> BattleCtrlNx::FindOrderBy(BattleOrder::Kind kind, const Ref<BattleObject>& source) const
{
    const auto found = std::ranges::find_if(battleState->waitOrders, [kind, &source](const auto& order) {
        return order->kind == kind && order->source == source;
    });
    return found == battleState->waitOrders.end() ? nullptr : *found;
}

std::shared_ptr<BattleOrder> BattleCtrlNx::NewSupportOrder(const Ref<BattleSupport>& source,
                                                           Ref<BattleObject> mainTarget)
{
    if (!source || !source->SkillData())
        return nullptr; // a card whose skill the master data lacks has nothing to perform
    std::shared_ptr<BattleOrder> order = NewOrder(BattleOrder::Kind::Support, source);
    order->skill = source->GetSkill(0);
    order->target = std::move(mainTarget);
    battleState->waitOrders.push_back(order);
    return order;
}

// Erases by pointer identity and answers true even when the order was not in the queue.
bool BattleCtrlNx::CancelOrder(const std::shared_ptr<BattleOrder>& order)
{
    std::erase(battleState->waitOrders, order);
    return true;
}

// The card records the player's selection as the battle takes it (the hand keeps its own till then).
bool BattleCtrlNx::KeepSupportOrder(const Ref<BattleSupport>& card, bool isReserved, const Ref<BattleObject>& target)
{
    // Reserving a card that is already queued changes nothing: the waiting order and its first
    // target stay. To change the target, the card has to be released and reserved again.
    std::shared_ptr<BattleOrder> order = FindOrderBy(BattleOrder::Kind::Support, card);
    if (isReserved && !order && card) {
        card->cmdSelType = BattleSupport::CmdSelType::Fire;
        card->cmdSelTargetObj = target;
        order = NewSupportOrder(card, card->cmdSelTargetObj);
    }
    if (!isReserved && card)
        card->ResetCmdSel();
    if (!isReserved && order) {
        CancelOrder(order);
        order = nullptr;
    }
    return order != nullptr;
}

int BattleCtrlNx::UnusableSupportCost(const Ref<BattleSupport>& card) const
{
    const std::shared_ptr<BattleParty> party = card ? card->Party() : nullptr;
    if (!party)
        return 0;
    // A leverage card takes what the queued orders leave over: with a gauge of 10 and orders
    // costing 3 and 2, it costs 5. If another leverage card of the team is queued, the order cost
    // is the whole gauge and the result is 0.
    if (IsLeverageCard(*card))
        return party->SupportGauge() - GetSupportOrderCostByTeam(card->Team(), true);
    return party->GetSupReducedCost(card->GetUseGauge());
}

void BattleCtrlNx::SpendUnusableSupport(const Ref<BattleSupport>& card)
{
    const std::shared_ptr<BattleParty> party = card ? card->Party() : nullptr;
    if (!party)
        return;
    // The cost is worked out before the reduction is reset, so that this card still gets it.
    const int cost = UnusableSupportCost(card);
    if (!IsLeverageCard(*card))
        party->ResetSupReducedCost();
    card->ConsumeGauge(cost, true);
}

void BattleCtrlNx::DiscardSupport(const Ref<BattleSupport>& card)
{
    if (card && card->Party())
        card->Party()->MoveSupportBelong(card, BattleParty::EBelong::Discard);
}

// The reduction goes to the first ordinary card of the team only. With uses of 3 and 4, and the 3
// reduced to 2, the sum is 2 + 4 = 6.
int BattleCtrlNx::GetSupportOrderCostByTeam(int team, bool inIsCostBuff) const
{
    int cost = 0;
    bool isFirst = true;
    for (const std::shared_ptr<BattleOrder>& order : battleState->waitOrders) {
        const Ref<BattleSupport> card =
            order->kind == BattleOrder::Kind::Support ? order->source.As<BattleSupport>() : nullptr;
        if (!card || card->Team() != team)
            continue;
        const std::shared_ptr<BattleParty> party = card->Party();
        // Returns at once, dropping the sum so far, since the whole gauge already includes it.
        if (IsLeverageCard(*card))
            return party ? party->SupportGauge() : cost; // a leverage card takes all there is
        const int use = card->GetUseGauge();
        cost += isFirst && inIsCostBuff && party ? party->GetSupReducedCost(use) : use;
        isFirst = false;
    }
    return cost;
}

} // namespace VQX::Battle
