/*
 * Fills and orders waitOrders, the queue of what is still to be done in a turn. GenerateOrder
 * clears it, turns the players' commands into attacks and ohgi, hangs the chain members on the
 * attacks they join, and then adds the enemy AI's choices. The New...Order methods both create and
 * queue an order, unlike NewOrder itself. SortOrders ranks the queue with _sortOrderFunc, where a
 * negative result puts the left order first.
 */
#include "engine/base/StableSort.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/core/util/Util.h"

#include <algorithm>
#include <optional>

// The queue of a turn's orders: made from the commands, the AI's choices, counters and cards, and sorted before every
// performance so that speed tokens and agility decide again each time.
namespace VQX::Battle {
namespace {

using Kind = BattleOrder::Kind;
using CmdSelType = BattleUnit::CmdSelType;

// Sizes the first reservation of chainUnits; it does not limit how many units may join.
constexpr std::size_t ChainCapacity = 3;

// Mixed is a unit holding both a Fast and a Delay token: it belongs to neither side, and agility
// decides against any opponent.
enum class SpeedClass { Normal, Fast, Slow, Mixed };

SpeedClass SpeedClassOf(const BattleUnit& unit)
{
    const bool fast = unit.Status().ExistsToken(EBtlEffectType::Fast);
    const bool slow = unit.Status().ExistsToken(EBtlEffectType::Delay);
    if (fast && slow)
        return SpeedClass::Mixed;
    return fast ? SpeedClass::Fast : slow ? SpeedClass::Slow : SpeedClass::Normal;
}

// Which of two units' actions goes first: fast, normal, slow; agility within a class or where a unit is mixed.
int CompareSpeed(BattleUnit& lhs, BattleUnit& rhs)
{
    const SpeedClass left = SpeedClassOf(lhs);
    const SpeedClass right = SpeedClassOf(rhs);
    // Higher agility goes first: 120 on the left against 90 on the right gives -30.
    if (left == SpeedClass::Mixed || right == SpeedClass::Mixed || left == right)
        return rhs.Agi() - lhs.Agi();
    if (left == SpeedClass::Fast)
        return -1;
    if (left == SpeedClass::Slow)
        return 1;
    // The left unit is Normal by now and the right one is Fast or Slow, so this single test
    // settles it.
    return right == SpeedClass::Slow ? -1 : 1;
}

// -1 when only the left one is of the kind, +1 when only the right one, 0 when both are; none when neither is.
std::optional<int> FirstOfKind(const BattleOrder& lhs, const BattleOrder& rhs, Kind kind)
{
    const bool left = lhs.kind == kind;
    const bool right = rhs.kind == kind;
    if (!left && !right)
        return std::nullopt;
    return left && right ? 0 : left ? -1 : 1;
}

} // namespace

std::shared_ptr<BattleOrder> BattleCtrlNx::NewAttackOrder(const Ref<BattleUnit>& sourceUnit,
                                                          Ref<BattleObject> mainTarget)
{
    auto order = NewOrder(Kind::Attack, sourceUnit);
    order->skill = sourceUnit->GetAttackSkill();
    order->target = std::move(mainTarget);
    battleState->waitOrders.push_back(order);
    return order;
}

// Returns null and queues nothing when the source is missing or has no skill at this index.
// indexCMD is -1 for a player's command and the AI's command index for an enemy, which lets
// CancelOrder pick out one command.
std::shared_ptr<BattleOrder> BattleCtrlNx::NewOhgiOrder(const Ref<BattleObject>& source, int index,
                                                        Ref<BattleObject> mainTarget, int indexCMD)
{
    std::shared_ptr<BtlSkillNx> skill = source ? source->GetSkill(index) : nullptr;
    if (!skill)
        return nullptr;
    auto order = NewOrder(Kind::Ohgi, source);
    order->skill = std::move(skill);
    order->target = std::move(mainTarget);
    order->indexCMD = indexCMD;
    battleState->waitOrders.push_back(order);
    return order;
}

// The source has to be a unit, since its counter skill and extra values are read straight away.
// The order is marked as a counter either way; isCounter goes into notSkill.
std::shared_ptr<BattleOrder> BattleCtrlNx::NewCounterOrder(const Ref<BattleObject>& source,
                                                           Ref<BattleObject> mainTarget, bool isCounter)
{
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    auto order = NewOrder(Kind::Counter, source);
    order->skill = unit->GetCounterSkill();
    order->target = std::move(mainTarget);
    order->counter = true;
    order->notSkill = isCounter;
    order->extraSkillEffect = unit->extraSkillEffect;
    order->extraAddForceValue = unit->extraAddForceValue;
    battleState->waitOrders.push_back(order);
    return order;
}

int BattleCtrlNx::CancelOrder(const Ref<BattleUnit>& inUnit, int indexCMD)
{
    int removed = 0;
    // Walking backwards keeps the iterator valid. Erasing b from a, b, c leaves it on c, and the
    // next step back lands on a.
    for (auto it = battleState->waitOrders.end(); it != battleState->waitOrders.begin();) {
        --it;
        if ((*it)->source == Ref<BattleObject>(inUnit) && (*it)->indexCMD == indexCMD) {
            it = battleState->waitOrders.erase(it);
            ++removed;
        }
    }
    return removed;
}

bool BattleCtrlNx::_isExistSupportOrder(const std::shared_ptr<BattleParty>& inParty) const
{
    return std::ranges::any_of(battleState->waitOrders, [&inParty](const auto& order) {
        const Ref<BattleSupport> card =
            order->kind == Kind::Support ? order->source.template As<BattleSupport>() : nullptr;
        return card && card->Party() == inParty;
    });
}

void BattleCtrlNx::ClearOrder(bool isClearSupport)
{
    // An EndWave order survives every clearing, so a wave's end once decided is not lost. Support
    // orders stay unless asked for, and then their icon goes with them; all other kinds are
    // dropped, waiting Reinforce orders included.
    std::erase_if(battleState->waitOrders, [this, isClearSupport](const std::shared_ptr<BattleOrder>& order) {
        if (order->kind == Kind::EndWave)
            return false;
        if (order->kind != Kind::Support)
            return true;
        if (!isClearSupport)
            return false;
        Presenter().RemoveSupportIcon(order->source.As<BattleSupport>());
        return true;
    });
}

void BattleCtrlNx::GenerateOrder()
{
    ClearOrder(false);

    std::vector<Ref<BattleUnit>> players;
    GetUnitsBy_OLD(players, ClientTeam, false, false, false);
    // All attacks have to be queued before the chain pass below, because a chain member may stand
    // ahead of the unit it joins.
    for (const Ref<BattleUnit>& unit : players) {
        const BattleUnit::CmdSelWork* command = unit->CmdSel();
        if (!command)
            continue;
        if (command->type == CmdSelType::Ohg)
            NewOhgiOrder(unit, 0, command->MainTarget, -1);
        else if (command->type == CmdSelType::Atk)
            NewAttackOrder(unit, command->MainTarget);
    }
    for (const Ref<BattleUnit>& unit : players) {
        const BattleUnit::CmdSelWork* command = unit->CmdSel();
        if (!command || !IsChainCommand(command->type))
            continue;
        // For a chain command, MainTarget is the unit whose attack is joined. If that unit has no
        // attack order, the member is attached to nothing and gets no order of its own here.
        if (const auto attack = FindOrderBy(Kind::Attack, command->MainTarget)) {
            if (attack->chainUnits.empty())
                attack->chainUnits.reserve(ChainCapacity);
            attack->chainUnits.push_back(unit);
        }
    }
    for (const Ref<BattleUnit>& unit : players) {
        const auto attack = FindOrderBy(Kind::Attack, unit);
        if (!attack || attack->chainUnits.empty())
            continue;
        // Members were added in the order of the players list; ChainCounter now decides, with 0
        // for a member without a command. Equal counters keep the order they were added in.
        Engine::StableSortBy(attack->chainUnits, [](const Ref<BattleUnit>& member) {
            const BattleUnit::CmdSelWork* command = member->CmdSel();
            return command ? command->ChainCounter : 0;
        });
    }
    GenerateEnemyOrders();
}

void BattleCtrlNx::GenerateEnemyOrders()
{
    std::vector<Ref<BattleUnit>> enemies;
    GetUnitsBy_OLD(enemies, EnemyTeam, false, false, false);
    for (const Ref<BattleUnit>& unit : enemies) {
        BattleUnitAI* ai = unit->AICtrl();
        if (!ai)
            continue;
        // Has to come before GetCMD, so that the choices read below are this turn's.
        ai->UpdateCMD();
        // One enemy can queue several orders in a turn, one for each index that yields a command.
        // For an ohgi, arg selects the skill, while the index itself is stored as indexCMD.
        for (int index = 0; index < BattleUnitAI::CMD_MAX; ++index) {
            Kind kind = Kind::Invalid;
            int arg = -1;
            Ref<BattleObject> target;
            if (!ai->GetCMD(index, kind, arg, target))
                continue;
            if (kind == Kind::Counter)
                NewCounterOrder(unit, target, false);
            else if (kind == Kind::Ohgi)
                NewOhgiOrder(unit, arg, target, index);
            else if (kind == Kind::Attack)
                NewAttackOrder(unit, target);
        }
    }
}

int BattleCtrlNx::_sortOrderFunc(const BattleOrder& lhs, const BattleOrder& rhs)
{
    // The list is the ranking: newcomers enter before a wave's end is handled, and both come
    // before cards. The condition tests whether there is an answer, not its value, so two
    // Reinforce orders return 0 here and are not compared further.
    for (const Kind kind : {Kind::Reinforce, Kind::EndWave, Kind::Support})
        if (const auto decided = FirstOfKind(lhs, rhs, kind))
            return *decided;
    // A counter goes ahead of ordinary actions whatever the speeds; two counters are ranked by the
    // rules below.
    if (lhs.counter != rhs.counter)
        return lhs.counter ? -1 : 1;
    const bool leftActs = lhs.IsUnitAction();
    const bool rightActs = rhs.IsUnitAction();
    if (leftActs && rightActs) {
        BattleUnit* left = lhs.source.As<BattleUnit>().Get();
        BattleUnit* right = rhs.source.As<BattleUnit>().Get();
        // Equal speed gives 0, which leaves the order to the stable sort. In a freshly generated
        // queue the players were added first, so they win such a tie against enemies.
        if (left && right)
            return CompareSpeed(*left, *right);
        return 0;
    }
    if (leftActs != rightActs)
        return leftActs ? -1 : 1;
    // Reached when neither order is a unit action: the one created earlier goes first, so 4
    // against 9 gives -5.
    return lhs.no - rhs.no;
}

void BattleCtrlNx::SortOrders()
{
    // The sort has to be stable, because the comparison returns 0 for ties and relies on the
    // queue's present order to settle them.
    Util::StableSort(battleState->waitOrders,
                     [](const std::shared_ptr<BattleOrder>& lhs, const std::shared_ptr<BattleOrder>& rhs) {
                         return _sortOrderFunc(*lhs, *rhs);
                     });
}

} // namespace VQX::Battle
