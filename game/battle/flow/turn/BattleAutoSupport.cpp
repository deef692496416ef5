/*
 * Runs the enemy party's support cards for a turn: supply raises the gauge and moves cards from
 * deck to hand, then the automatic play spends that gauge. Each hand card is reduced to one effect
 * kind, and that kind decides its priority, the side it may aim at, the test of whether it is
 * worth using and the rule for its target. Supply has to come first for the new gauge and card to
 * count. The sort list and the target list are members that are refilled on each run, and the
 * fallback reads the sort list the main pass has left.
 */
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/define/TargetTypes.h"
#include "game/core/util/Util.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"

#include <algorithm>
#include <functional>
#include <limits>

// The league opponent's support cards: its gauge and draws, and the automatic play that picks, by a fixed priority,
// the cards worth using now and their targets, or throws the cheapest away when none is.
namespace VQX::Battle {
namespace {

using E = EBtlEffectType;
using Type = BattleCtrlNx::SupportEffectType;
using Objects = std::vector<Ref<BattleObject>>;

// Automatic play looks at hand positions 0 to 2 only.
constexpr int HandPositions = 3;
// These bounds, like the ranges below, are numeric values of the effect enum, so renumbering it
// changes how cards are classified.
constexpr int FirstRemoval = 105;
constexpr int LastRemoval = 111;

bool InRange(E type, int low, int high)
{
    // Both ends belong to the range.
    const int value = static_cast<int>(type);
    return value >= low && value <= high;
}

bool IsBuffType(E type)
{
    return InRange(type, 135, 297);
}

bool IsDebuffType(E type)
{
    return InRange(type, 406, 453) || type == E::Collapse || InRange(type, 470, 475);
}

// Every effect type of the card's skill, in effect and slot order.
std::vector<E> EffectTypesOf(const BattleSupport& card)
{
    std::vector<E> types;
    const auto skill = card.SkillData();
    // A card without skill data yields an empty list, which GetSupportEffectType turns into None.
    if (!skill)
        return types;
    for (int effect = 0; effect < MASTER_DATA_SKILL::SKILL_EFFECT_NUM; ++effect)
        if (const auto row = skill->_getSkillEffect(effect))
            for (int slot = 0; slot < MASTER_DATA_SKILL_EFFECT::EFFECTTYPE_NUM; ++slot)
                if (row->GetEffectType(slot) != E::Invalid)
                    types.push_back(row->GetEffectType(slot));
    return types;
}

bool HasAny(const std::vector<E>& types, std::initializer_list<E> wanted)
{
    return std::ranges::any_of(types, [&wanted](E type) { return std::ranges::find(wanted, type) != wanted.end(); });
}

bool HasAnyIn(const std::vector<E>& types, const std::function<bool(E)>& test)
{
    return std::ranges::any_of(types, test);
}

bool HasToken(const BattleUnit& unit, const std::function<bool(E)>& test)
{
    // The token list may hold empty entries, which are passed over.
    return std::ranges::any_of(unit.Status().EffectTokens(),
                               [&test](const auto& token) { return token && test(token->EffectType()); });
}

bool HasTokenOf(const BattleUnit& unit, std::initializer_list<E> types)
{
    return HasToken(unit, [&types](E type) { return std::ranges::find(types, type) != types.end(); });
}

std::vector<Ref<BattleUnit>> UnitsOf(const Objects& targets)
{
    // Objects that are not units, such as hand cards, drop out here. Tests built on this list
    // therefore see no units at all when a card aims at other cards.
    std::vector<Ref<BattleUnit>> units;
    for (const Ref<BattleObject>& object : targets)
        if (const Ref<BattleUnit> unit = object.As<BattleUnit>())
            units.push_back(unit);
    return units;
}

bool AnyUnit(const Objects& targets, const std::function<bool(BattleUnit&)>& test)
{
    return std::ranges::any_of(UnitsOf(targets), [&test](const Ref<BattleUnit>& unit) { return test(*unit); });
}

// The card's removal types (105-111) and the ailments each one removes.
std::vector<E> RemovalTypesOf(const BattleSupport& card)
{
    std::vector<E> removals;
    for (const E type : EffectTypesOf(card))
        if (InRange(type, FirstRemoval, LastRemoval))
            removals.push_back(type);
    return removals;
}

int RemovableCount(const BattleUnit& unit, const std::vector<E>& removals)
{
    const auto& table = BattleCtrlNx::RemoveStatusAbnormalityTable();
    // Counts the removal types that would find something, not the tokens themselves: two Poison
    // tokens and one Bleed against RmPoison and RmBleed give 2, not 3.
    int count = 0;
    for (const E removal : removals) {
        const auto found = table.find(removal);
        // A removal type without a row in the table adds nothing.
        if (found == table.end())
            continue;
        if (HasToken(unit, [&found](E type) { return std::ranges::find(found->second, type) != found->second.end(); }))
            ++count;
    }
    return count;
}

// The first heal of the card's skill: its type and value.
std::optional<std::pair<E, int>> FirstHeal(const BattleSupport& card)
{
    const auto skill = card.SkillData();
    if (!skill)
        return std::nullopt;
    for (int effect = 0; effect < MASTER_DATA_SKILL::SKILL_EFFECT_NUM; ++effect) {
        const auto row = skill->_getSkillEffect(effect);
        for (int slot = 0; row && slot < MASTER_DATA_SKILL_EFFECT::EFFECTTYPE_NUM; ++slot) {
            const E type = row->GetEffectType(slot);
            // The first match in effect and slot order wins, so later heals of the same skill do
            // not enter the estimate.
            if (type == E::HealValue || type == E::HealRate)
                return std::pair{type, row->GetForceValueByEffect(type)};
        }
    }
    return std::nullopt;
}

int GaugeGap(const BattleUnit& unit)
{
    return unit.Status().MaxGauge() - unit.Status().NowGauge();
}

Ref<BattleObject> PickUniform(const Objects& list)
{
    // Null tells SelectTarget that the rule found nobody, and it then falls back to any target.
    if (list.empty())
        return nullptr;
    // The list size is passed as the upper bound, so this relies on GetRandomInt leaving that
    // bound out.
    return list[static_cast<std::size_t>(Util::GetRandomInt(0, static_cast<int>(list.size())))];
}

// The targets that are best by `score` (lowest first), as objects.
Objects KeepBest(const std::vector<Ref<BattleUnit>>& units, const std::function<int(BattleUnit&)>& score)
{
    Objects best;
    int bestScore = std::numeric_limits<int>::max();
    for (const Ref<BattleUnit>& unit : units) {
        const int value = score(*unit);
        // A better score throws away all earlier picks and an equal one joins them: scores 30, 10,
        // 10 end with the two units at 10, in their original order. Callers that want the highest
        // value pass it negated.
        if (value < bestScore) {
            bestScore = value;
            best.clear();
        }
        if (value == bestScore)
            best.emplace_back(unit);
    }
    return best;
}

// Of the targets free of the ailments: those nearest a full gauge, then the healthiest.
Ref<BattleObject> PickForAilment(const Objects& targets, std::initializer_list<E> ailments)
{
    // If every unit already has one of the ailments this stays empty and the result is null.
    std::vector<Ref<BattleUnit>> free;
    for (const Ref<BattleUnit>& unit : UnitsOf(targets))
        if (!HasTokenOf(*unit, ailments))
            free.push_back(unit);
    Objects nearest = KeepBest(free, [](BattleUnit& unit) { return GaugeGap(unit); });
    // HP only breaks ties: with gauge gaps 0, 0 and 20 and HP 500, 800 and 900, the unit with 800
    // is chosen.
    if (nearest.size() > 1)
        nearest = KeepBest(UnitsOf(nearest), [](BattleUnit& unit) { return -unit.NowHp(); });
    return PickUniform(nearest);
}

// The first of the allies with the lowest HP.
Ref<BattleObject> PickLowestHp(const std::vector<Ref<BattleUnit>>& units)
{
    // Compares absolute HP, not the share of the maximum. KeepBest preserves order, so the front
    // is the first unit among equals.
    const Objects lowest = KeepBest(units, [](BattleUnit& unit) { return unit.NowHp(); });
    return lowest.empty() ? nullptr : lowest.front();
}

// An ailing ally, one with damage over time or paralysis before the others.
Ref<BattleObject> PickAilingAlly(const std::vector<Ref<BattleUnit>>& units)
{
    Objects first;
    Objects second;
    for (const Ref<BattleUnit>& unit : units) {
        if (!unit->IsBad())
            continue;
        (HasTokenOf(*unit, {E::Poison, E::Bleed, E::Paralysis, E::BadPoison}) ? first : second).emplace_back(unit);
    }
    // The second group is drawn from only when the first is empty; with both empty the result is
    // null.
    return PickUniform(first.empty() ? second : first);
}

// An ally drawn with a chance by the number of tokens the card would remove from her.
Ref<BattleObject> PickByRemovableTokens(const std::vector<Ref<BattleUnit>>& units, const std::vector<E>& removals)
{
    // Each unit is entered once per removal type that would work on it, so counts of 2, 1 and 0
    // give chances of 2/3, 1/3 and none.
    Objects weighted;
    for (const Ref<BattleUnit>& unit : units)
        weighted.insert(weighted.end(), RemovableCount(*unit, removals), Ref<BattleObject>(unit));
    return PickUniform(weighted);
}

// Of the enemies, one of those with the most buffs.
Ref<BattleObject> PickMostBuffed(const std::vector<Ref<BattleUnit>>& units)
{
    // The count is negated because KeepBest keeps the lowest score. If nobody has a buff all units
    // tie at 0 and any of them may be drawn.
    return PickUniform(KeepBest(units, [](BattleUnit& unit) {
        return -static_cast<int>(std::ranges::count_if(
            unit.Status().EffectTokens(), [](const auto& token) { return token && IsBuffType(token->EffectType()); }));
    }));
}

} // namespace

const std::map<EBtlEffectType, std::vector<EBtlEffectType>>& BattleCtrlNx::RemoveStatusAbnormalityTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<E, std::vector<E>> table{
        {E::RmPoison, {E::Poison}},
        {E::RmBleed, {E::Bleed}},
        {E::RmBlkChn, {E::BlkChn}},
        {E::RmParalysis, {E::Paralysis}},
        {E::RmBlkOhg, {E::BlkOhg}},
        {E::RmBlind, {E::Blind}},
        {E::RmAllStAli,
         {E::Poison, E::Bleed, E::BlkChn, E::BlkChn, E::Paralysis, E::BlkOhg, E::Blind, E::BlkCounter, E::Collapse,
          E::Freeze, E::BadPoison}},
    };
    return table;
}

void BattleCtrlNx::SupplyEnemySpAndSupportCard()
{
    const PartyPtr enemy = EnemyParty();
    if (!enemy)
        return;
    // Multiplying before dividing keeps the part below a full hundred: a total of 150 at a rate of
    // 25 adds 37, where dividing first would add 25. SupplyTurnSupport uses the same formula for
    // the client's party.
    SupplyEnemySp(BtlConst::SupGaugeAddBase() + enemy->GetTotalCon() * BtlConst::SupGaugeAddRate() / 100);
    SupplyEnemySupportCard(1);
}

void BattleCtrlNx::SupplyEnemySp(int addSupportValue)
{
    const PartyPtr enemy = EnemyParty();
    if (!enemy || addSupportValue == 0)
        return;
    // Anything above the maximum is lost: with a maximum of 100, a gauge of 90 plus 25 ends at
    // 100.
    enemy->SetSupportGauge(std::min(enemy->SupportGauge() + addSupportValue, BtlConst::SupGaugeMax()));
}

void BattleCtrlNx::SupplyEnemySupportCard(int inAddSupNum)
{
    const PartyPtr enemy = EnemyParty();
    if (!enemy)
        return;
    using Belong = BattleParty::EBelong;
    // The request is cut to the room left in the hand; a full hand leaves 0 and the method stops
    // below.
    const int count = std::clamp(inAddSupNum, 0, BattleDefine::SUPNUM_MAX - enemy->GetSupportNum(Belong::Hand));
    if (count < 1)
        return;
    // The first card of the count is handled here, and the loop below deals with the rest.
    if (enemy->GetSupportNum(Belong::Hand) <= GameDefine::PARTY_SUPPORT_HAND_MAX) {
        if (enemy->GetSupportNum(Belong::Deck) > 0) {
            enemy->MoveSupportBelong(enemy->GetSupport(Belong::Deck, 0), Belong::Hand);
        } else {
            enemy->SupplySupoprDeck(true);
            enemy->MoveToFrontLowerSupport();
        }
    }
    // Moves one card fewer than the count, since the first was dealt with above. The last pass
    // moves nothing and only refills an empty deck, so for a count of 1 the loop just makes sure
    // the next draw has a deck.
    for (int i = 0; i < count; ++i) {
        if (enemy->GetSupportNum(Belong::Deck) == 0)
            enemy->SupplySupoprDeck(true);
        const Ref<BattleSupport> top = enemy->GetSupport(Belong::Deck, 0);
        if (top && i < count - 1)
            enemy->MoveSupportBelong(top, Belong::Hand);
    }
}

// A card has one kind even if its skill does several things, and the first matching test decides
// it. Changing the order of the tests therefore changes priority, target side and target rule: a
// card that heals and also removes Poison is treated as a heal.
BattleCtrlNx::SupportEffectType BattleCtrlNx::GetSupportEffectType(const BattleSupport& card)
{
    const std::vector<E> types = EffectTypesOf(card);
    const auto enemyTypes = {E::Paralysis, E::Freeze, E::Blind, E::DecOhgGauge1, E::DecOhgGauge2, E::RmAllBuff};
    const auto allyTypes = {E::HealRate, E::HealValue,   E::Resurrec,    E::RmAllStAli, E::RmPoison,
                            E::RmBleed,  E::RmBadPoison, E::RmParalysis, E::RmBlkChn,   E::RmBlkOhg,
                            E::RmBlind,  E::RmFreeze,    E::RmAllDebuff};
    if (HasAny(types, {E::HealRate, E::HealValue}))
        return Type::ToAllyHeal;
    if (HasAny(types, {E::Resurrec}))
        return Type::ToAllyResurrection;
    if (HasAny(types, {E::RmAllStAli}))
        return Type::ToAllyRemoveAllStatusAbnormality;
    if (HasAny(types, {E::RmPoison, E::RmBleed, E::RmBadPoison}))
        return Type::ToAllyRemoveDot;
    if (HasAny(types, {E::RmParalysis}))
        return Type::ToAllyRemoveParalysis;
    if (HasAny(types, {E::RmBlkChn, E::RmBlkOhg, E::RmBlind, E::RmFreeze}))
        return Type::ToAllyRemoveStatusAbnormality;
    if (HasAny(types, {E::RmAllDebuff}))
        return Type::ToAllyRemoveDebuff;
    if (HasAny(types, {E::Paralysis, E::Freeze}))
        return Type::ToEnemyParalysis;
    if (HasAny(types, {E::Blind}))
        return Type::ToEnemyBlind;
    if (HasAny(types, {E::DecOhgGauge1, E::DecOhgGauge2}))
        return Type::ToEnemySkillCountIncrement;
    if (HasAny(types, {E::RmAllBuff}))
        return Type::ToEnemyRemoveBuff;
    // The wide ranges come after the named effects, so a card that paralyses and also weakens
    // keeps the paralysis kind. With one effect from this range and one from the buff range below,
    // it counts as aimed at the enemy.
    if (HasAnyIn(types, [](E type) { return InRange(type, 307, 476); }) && !HasAny(types, enemyTypes))
        return Type::ToEnemyStatusAbnormalityOrDebuff;
    if (HasAnyIn(types, [](E type) { return InRange(type, 100, 297) || InRange(type, 478, 505); }) &&
        !HasAny(types, allyTypes))
        return Type::ToAllyBuff;
    // Fixed damage is looked at last, so it names the kind only when nothing else in the skill
    // did.
    if (HasAny(types, {E::DmgFix}))
        return Type::ToEnemyFixDamage;
    return Type::None;
}

// One unit that would profit is enough. Kinds that look at units fail when the target list holds
// none, while the kinds that return true outright do not look at the list.
bool BattleCtrlNx::IsValidUseCondition(const BattleSupport& card, SupportEffectType type, const Objects& targets)
{
    switch (type) {
    case Type::ToAllyHeal: {
        const auto heal = FirstHeal(card);
        if (!heal)
            return false;
        // The amount is worked out for each unit because a rate heal depends on who receives it.
        return AnyUnit(targets, [&heal, &card](BattleUnit& unit) {
            const int amount =
                heal->first == E::HealValue
                    ? MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::HealValue, heal->second)
                    : BtlSkillNx::CalcHealRateWithValue(const_cast<BattleSupport*>(&card), &unit, heal->second);
            // More than half of the heal must be of use: for a heal of 300, a unit missing 200 HP
            // qualifies, and one missing exactly 150 does not.
            return unit.Life() - unit.NowHp() > amount / 2;
        });
    }
    case Type::ToAllyResurrection:
        return AnyUnit(targets, [](BattleUnit& unit) { return unit.IsDead(); });
    case Type::ToAllyRemoveAllStatusAbnormality:
        return AnyUnit(targets, [](BattleUnit& unit) { return unit.IsBad(); });
    case Type::ToAllyRemoveDot:
    case Type::ToAllyRemoveStatusAbnormality: {
        const std::vector<E> removals = RemovalTypesOf(card);
        return AnyUnit(targets, [&removals](BattleUnit& unit) { return RemovableCount(unit, removals) > 0; });
    }
    case Type::ToAllyRemoveParalysis:
        return AnyUnit(targets, [](BattleUnit& unit) { return unit.IsParalysis(); });
    case Type::ToAllyRemoveDebuff:
        return AnyUnit(targets, [](BattleUnit& unit) { return HasToken(unit, IsDebuffType); });
    case Type::ToEnemyParalysis:
        // A frozen unit is ruled out as well as a paralysed one, matching the ailments
        // SelectTarget avoids for this kind.
        return AnyUnit(targets, [](BattleUnit& unit) { return !unit.IsParalysis() && !unit.IsFreeze(); });
    case Type::ToEnemyBlind:
        return AnyUnit(targets, [](BattleUnit& unit) { return !HasTokenOf(unit, {E::Blind}); });
    case Type::ToEnemyRemoveBuff:
        return AnyUnit(targets, [](BattleUnit& unit) { return HasToken(unit, IsBuffType); });
    case Type::ToEnemySkillCountIncrement:
    case Type::ToEnemyStatusAbnormalityOrDebuff:
    case Type::ToAllyBuff:
    case Type::ToEnemyFixDamage:
        return true;
    // Cards of kind None end here, so the main pass never orders them; only PlayOrDiscardCheapest
    // can still play one.
    default:
        return false;
    }
}

bool BattleCtrlNx::IsValidTargets(const Objects& targets, const BattleSupport& card, SupportEffectType type) const
{
    const int value = static_cast<int>(type);
    // Ally kinds are recognised by their enum values 0 to 6, with ToAllyBuff named apart. The sort
    // in OrderEnemySupportSkillAuto uses the same values as priority, so reordering the enum
    // affects both.
    const bool isAlly = (value >= 0 && value <= 6) || type == Type::ToAllyBuff;
    const int expected = isAlly ? card.Team() : (card.Team() == ClientTeam ? EnemyTeam : ClientTeam);
    // A list without units passes, which is why the caller asks IsTargetedSupport separately about
    // hand cards.
    return std::ranges::all_of(UnitsOf(targets),
                               [expected](const Ref<BattleUnit>& unit) { return unit->Team() == expected; });
}

bool BattleCtrlNx::IsTargetedSupport(const Objects& targets)
{
    return std::ranges::any_of(
        targets, [](const Ref<BattleObject>& object) { return static_cast<bool>(object.As<BattleSupport>()); });
}

bool BattleCtrlNx::IsLeverageSupport(const BattleSupport& card)
{
    const auto skill = card.SkillData();
    return skill && skill->IsLeverage();
}

// The rule of each kind of card; a kind without one, or a rule that finds nobody, takes any target.
Ref<BattleObject> BattleCtrlNx::SelectTarget(const BattleSupport& card, SupportEffectType type, const Objects& targets)
{
    // A lone target is taken without applying a rule, even if it is not a unit.
    if (targets.size() == 1)
        return targets.front();
    const std::vector<Ref<BattleUnit>> units = UnitsOf(targets);
    Ref<BattleObject> chosen;
    switch (type) {
    case Type::ToAllyHeal:
        chosen = PickLowestHp(units);
        break;
    case Type::ToAllyRemoveAllStatusAbnormality:
        chosen = PickAilingAlly(units);
        break;
    case Type::ToAllyRemoveDot:
    // All three kinds share the weighted draw, so a unit that gains nothing from the card is not
    // picked by the rule.
    case Type::ToAllyRemoveParalysis:
    case Type::ToAllyRemoveStatusAbnormality:
        chosen = PickByRemovableTokens(units, RemovalTypesOf(card));
        break;
    case Type::ToEnemyParalysis:
        chosen = PickForAilment(targets, {E::Paralysis, E::Freeze});
        break;
    case Type::ToEnemyBlind:
        chosen = PickForAilment(targets, {E::Blind});
        break;
    case Type::ToEnemySkillCountIncrement:
        // The enemy closest to a full gauge is chosen, with a random draw among equals.
        chosen = PickUniform(KeepBest(units, [](BattleUnit& unit) { return GaugeGap(unit); }));
        break;
    case Type::ToEnemyRemoveBuff:
        chosen = PickMostBuffed(units);
        break;
    case Type::ToEnemyStatusAbnormalityOrDebuff:
    case Type::ToEnemyFixDamage:
        chosen = BattleUnitAI::DecideMainTargetDamageAndDebuffSupportSKill(targets, BtlConst::PvEPrioFront(),
                                                                           BtlConst::PvEPrioLowerHp());
        break;
    default:
        break;
    }
    // The fallback draws from all targets, not just units, so it is null only for an empty list.
    return chosen ? chosen : PickUniform(targets);
}

// The targets a card may aim at; one whose first effect names hand cards always has some.
bool BattleCtrlNx::HasSupportTargets(const BattleSupport& card, const Objects& targets, const char* pass)
{
    // The check on an empty list applies only to cards that do not select from the hand.
    if (card.GetRangeTargetSelect() != EBtlNxTargetTeam::AllySupport_Hand)
        return !targets.empty();
    const auto skill = card.SkillData();
    Log::Warning("__________________ [ {} ] ______ AllySupport_Hand :{}. Skill={}", pass, targets.size(),
                 skill ? skill->SkillName() : std::string());
    return true;
}

void BattleCtrlNx::OrderSupportCard(const Ref<BattleSupport>& card, SupportEffectType type, const Objects& targets)
{
    // A card that is not single-target gets null, which also clears a target left from an earlier
    // order.
    card->cmdSelTargetObj = card->IsSklSingle() ? SelectTarget(*card, type, targets) : nullptr;
    NewSupportOrder(card, card->cmdSelTargetObj);
}

void BattleCtrlNx::OrderEnemySupportSkillAuto()
{
    const PartyPtr enemy = EnemyParty();
    if (!enemy || enemy->CheckCantActAll())
        return;
    // A local budget: the cost of each ordered card is taken from this copy, and the later
    // affordability checks use it.
    int gauge = enemy->SupportGauge();
    supportSortList.clear();
    // Empty hand positions are skipped, so the list may be shorter than the hand.
    for (int position = 0; position < HandPositions; ++position)
        if (const Ref<BattleSupport> card = enemy->GetSupport(BattleParty::EBelong::Hand, position))
            supportSortList.push_back({card, GetSupportEffectType(*card), card->GetUseGauge()});
    if (supportSortList.empty())
        return;
    Engine::StableSort(supportSortList,
                       [](const SupportSkillPriorityData& left, const SupportSkillPriorityData& right) {
                           // Kind comes before cost, so an expensive card of a lower kind goes
                           // ahead of a cheap one of a higher kind. The cost here is the unreduced
                           // one, and full ties keep hand order.
                           return left.type != right.type ? left.type < right.type : left.costSp < right.costSp;
                       });
    bool isOrdered = false;
    for (const SupportSkillPriorityData& entry : supportSortList) {
        // The reduced cost applies to the first card ordered and the later ones pay in full. If a
        // card of cost 5 is reduced to 3, a gauge of 8 leaves 5 after it, and a second card of
        // cost 5 still fits.
        const int cost =
            isOrdered ? entry.support->GetUseGauge() : enemy->GetSupReducedCost(entry.support->GetUseGauge());
        // A card that is too expensive is passed over without ending the loop, so a cheaper one of
        // a later kind can still be played.
        if (cost <= gauge) {
            supportSkillTargets.clear();
            entry.support->GetSelectableTargets(0, supportSkillTargets);
            // The first effect may select hand cards or units of the side that does not fit the
            // card's kind. The targets of the second effect are then asked for, so that the worth
            // test and the target rule work on the right units.
            if (IsTargetedSupport(supportSkillTargets) ||
                !IsValidTargets(supportSkillTargets, *entry.support, entry.type))
                entry.support->GetSelectableTargets(1, supportSkillTargets);
            const bool isWorth = IsValidUseCondition(*entry.support, entry.type, supportSkillTargets);
            if (isWorth && entry.support->IsSklUseCond() &&
                HasSupportTargets(*entry.support, supportSkillTargets, "C")) {
                OrderSupportCard(entry.support, entry.type, supportSkillTargets);
                isOrdered = true;
                // A leverage card ends the run, so no further card is ordered after it.
                if (IsLeverageSupport(*entry.support))
                    return;
                gauge -= cost;
            }
        }
        // With nothing left the loop stops, even if a later card would cost 0.
        if (gauge < 1)
            break;
    }
    // The fallback runs only when no card was ordered, so a turn with one good card discards
    // nothing.
    if (!isOrdered)
        PlayOrDiscardCheapest(gauge);
}

// Nothing was worth playing: the cheapest card is played anyway when it can be, or thrown away for a better draw.
void BattleCtrlNx::PlayOrDiscardCheapest(int gauge)
{
    const PartyPtr enemy = EnemyParty();
    // The list is already sorted by kind, and min_element returns the first of equals, so the
    // lower kind wins a tie on cost.
    const auto cheapest = std::ranges::min_element(
        supportSortList, [](const auto& left, const auto& right) { return left.costSp < right.costSp; });
    if (!enemy || cheapest == supportSortList.end())
        return;
    const Ref<BattleSupport> card = cheapest->support;
    // Nothing has been ordered at this point, so the reduced cost is the right one here.
    const int cost = enemy->GetSupReducedCost(card->GetUseGauge());
    // The gauge cannot pay for even this card, so the hand stays as it is.
    if (cost > gauge)
        return;
    supportSkillTargets.clear();
    card->GetSelectableTargets(0, supportSkillTargets);
    // IsValidUseCondition is left out on purpose of this path: the card has only to be usable and
    // have a target.
    if (card->IsSklUseCond() && HasSupportTargets(*card, supportSkillTargets, "D")) {
        OrderSupportCard(card, cheapest->type, supportSkillTargets);
        return;
    }
    // Throwing the card away spends its reduced cost as well, so a discard is not free.
    card->ConsumeGauge(cost, true);
    enemy->MoveSupportBelong(card, BattleParty::EBelong::Discard);
}

} // namespace VQX::Battle
