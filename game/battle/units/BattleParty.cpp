/*
 * Answers questions about one side of a battle from its units, keeps the support gauge in range,
 * and circulates the support cards between hand, deck and discard pile. A draw takes the top of
 * the deck, and an empty deck first takes back the whole discard pile. Single cards change pile
 * through MoveSupportBelong, which guards the hand limit, while the refill, the shuffle and the
 * cheapest-card step rearrange the piles directly. Gauge changes can be owed first and paid later,
 * and each one passes through the clamp in SetSupportGauge. Lookups that find nothing return null.
 */
#include "game/battle/units/BattleParty.h"

#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleNavi.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/define/Limits.h"

#include <algorithm>
#include <utility>

namespace VQX::Battle {
namespace {

// Of a player's party this big, the fastest and the slowest are left out of the average.
constexpr int TrimmedAverageAbove = 2;

} // namespace

BattleParty::BattleParty()
{
    // Room set aside, not a limit: a ninth unit would still go in and make the vector grow.
    members.reserve(MemberCapacity);
}

bool BattleParty::IsClientTeam() const
{
    return team == BattleState::ClientTeam;
}

void BattleParty::AddUnit(Ref<BattleUnit> unit)
{
    // A null unit is dropped, so it takes up no index and does not count in UnitCount.
    if (unit)
        members.push_back(std::move(unit));
}

Ref<BattleUnit> BattleParty::GetUnitFromIndex(int index) const
{
    return index >= 0 && index < UnitCount() ? members[index] : nullptr;
}

Ref<BattleUnit> BattleParty::GetUnitFromSlot(int slot, GameDefine::ELine line) const
{
    for (const auto& unit : members) {
        // Dead and bench units match too. With the line left open, a slot taken on two lines gives
        // whichever unit was added first.
        if (unit && unit->Slot() == slot && (line == GameDefine::ELine::Invalid || unit->Line() == line))
            return unit;
    }
    return nullptr;
}

void BattleParty::GetUnitsBy(std::vector<Ref<BattleUnit>>& list, const std::function<bool(BattleUnit&)>& test) const
{
    // Matches are appended and the list is not cleared first, so a caller can gather from several
    // parties into one list.
    for (const auto& unit : members) {
        if (unit && test(*unit))
            list.push_back(unit);
    }
}

void BattleParty::GetObjsBy(std::vector<Ref<BattleObject>>& list, const std::function<bool(BattleObject&)>& test) const
{
    for (const auto& unit : members) {
        if (unit && test(*unit))
            list.push_back(unit);
    }
    for (const Pile* pile : {&supportsHand, &supportsDeck, &supportsDiscard}) {
        for (const auto& card : *pile) {
            if (card && test(*card))
                list.push_back(card);
        }
    }
}

void BattleParty::FuncUnitsBy(const std::function<void(BattleUnit&)>& action) const
{
    // The action runs inside the walk over the members, so it must not add or remove any: that
    // would invalidate the iteration.
    for (const auto& unit : members) {
        if (unit)
            action(*unit);
    }
}

Ref<BattleUnit> BattleParty::LeaderUnit() const
{
    for (const auto& unit : members) {
        if (unit && unit->IsLeader())
            return unit;
    }
    return nullptr;
}

bool BattleParty::ExistLine(GameDefine::ELine line) const
{
    // Only a living unit off the bench holds a line, so an empty party holds none.
    return std::ranges::any_of(members, [line](const Ref<BattleUnit>& unit) {
        return unit && !unit->IsDead() && !unit->IsBench() && unit->Line() == line;
    });
}

bool BattleParty::IsAllDead() const
{
    // True for a party without units as well. A living unit on the bench is enough to make it
    // false.
    return std::ranges::all_of(members, [](const Ref<BattleUnit>& unit) { return !unit || unit->IsDead(); });
}

bool BattleParty::IsAnyBlessing() const
{
    return std::ranges::any_of(members, [](const Ref<BattleUnit>& unit) { return unit && unit->IsBlessing(); });
}

bool BattleParty::CheckCantActAll() const
{
    // Bench units count here, so one that is able to act keeps this false even when the whole
    // field is paralysed, frozen or dead.
    return std::ranges::all_of(members, [](const Ref<BattleUnit>& unit) {
        return !unit || unit->IsParalysis() || unit->IsFreeze() || unit->IsDead();
    });
}

int BattleParty::GetAliveUnitNum() const
{
    return static_cast<int>(
        std::ranges::count_if(members, [](const Ref<BattleUnit>& unit) { return unit && !unit->IsDead(); }));
}

int BattleParty::GetTotalCon() const
{
    int total = 0;
    for (const auto& unit : members) {
        // The bench is left out but the dead are not: a fallen unit adds whatever its Con()
        // returns.
        if (unit && !unit->IsBench())
            total += unit->Con();
    }
    return total;
}

int BattleParty::GetAverageAgi() const
{
    // Sorting happens in this copy, so the order of the members, and with it GetUnitFromIndex,
    // stays as it was.
    std::vector<Ref<BattleUnit>> units;
    for (const auto& unit : members) {
        if (unit)
            units.push_back(unit);
    }
    if (units.empty())
        return 0;
    const auto baseAgi = [](const Ref<BattleUnit>& unit) { return unit->Param().values.GetValue(EBtlParamName::Agi); };
    // Sorted by the current agility, averaged over the base values (as the rules have it).
    if (IsClientTeam() && static_cast<int>(units.size()) > TrimmedAverageAbove) {
        StableSort(units, [](const Ref<BattleUnit>& a, const Ref<BattleUnit>& b) { return a->Agi() - b->Agi(); });
        int sum = 0;
        // Skips both ends of the sorted list. With base values 10, 20, 30 and 60 in that order the
        // sum is 50 and the result 50 / 2 = 25, where the plain average would be 30. The check for
        // more than two units keeps the divisor above 0.
        for (std::size_t i = 1; i + 1 < units.size(); ++i)
            sum += baseAgi(units[i]);
        return sum / static_cast<int>(units.size() - 2);
    }
    int sum = 0;
    for (const auto& unit : units)
        sum += baseAgi(unit);
    return sum / static_cast<int>(units.size());
}

// Const only as far as the party's own list goes: the units that it refers to do change.
void BattleParty::AddParam_Agi(int val) const
{
    for (const auto& unit : members) {
        if (unit)
            unit->Status()._IncParamValue(EBtlParamName::Agi, val);
    }
}

void BattleParty::AddNavi(Ref<BattleNavi> inNavi)
{
    // There is one navigator: a later one replaces it, and null leaves the current one in place.
    if (inNavi)
        navi = std::move(inNavi);
}

void BattleParty::AddFormation(Ref<BattleFormation> formation)
{
    // Unlike AddUnit this stores null too, so an empty place keeps its index and counts in
    // FormationCount.
    formations.push_back(std::move(formation));
}

Ref<BattleFormation> BattleParty::GetFormationFromIndex(int index) const
{
    return index >= 0 && index < FormationCount() ? formations[index] : nullptr;
}

Ref<BattleFormation> BattleParty::GetFormation(int slot, GameDefine::ELine line) const
{
    for (const auto& formation : formations) {
        // The line has to match exactly; Invalid is no wildcard here as it is in GetUnitFromSlot.
        if (formation && formation->Slot() == slot && formation->Line() == line)
            return formation;
    }
    return nullptr;
}

void BattleParty::Dispose()
{
    for (const auto& unit : members) {
        if (!unit)
            continue;
        // The game object is asked for after the unit's own Dispose, which therefore has to leave
        // it reachable.
        unit->Dispose();
        unit->GetGameObject()->Destroy();
    }
    members.clear();
}

void BattleParty::SetSupportGauge(int value)
{
    supportGauge = std::clamp(value, 0, BtlConst::SupGaugeMax());
}

void BattleParty::OweSupportPoints(int value)
{
    // Zero is never owed, so a later call to pay 0 finds nothing and returns false.
    if (value != 0)
        owedSupportPoints.push_back(value);
}

bool BattleParty::PayOwedSupportPoints(int value)
{
    const auto owed = std::ranges::find(owedSupportPoints, value);
    if (owed == owedSupportPoints.end())
        return false;
    // Only the first match goes. If 2 is owed twice, the second 2 waits for another call.
    owedSupportPoints.erase(owed);
    SetSupportGauge(SupportGauge() + value); // clamped at each change, as the notice shows them one by one
    return true;
}

bool BattleParty::PayOwedSupportPoints()
{
    // The list is emptied before paying, so no change is paid twice. The changes are applied
    // singly because of the clamp: from a gauge of 1, owed -3 and then +2 go to 0 and then 2,
    // while their sum of -1 would end at 0.
    const std::vector<int> owed = std::exchange(owedSupportPoints, {});
    for (const int value : owed)
        SetSupportGauge(SupportGauge() + value);
    return !owed.empty();
}

int BattleParty::GetSupReducedCost(int value) const
{
    // A reduction below 1 leaves the cost alone, so a negative one cannot raise it. A cost of 3
    // with a reduction of 5 gives 0, not -2.
    return CostDownNow() < 1 ? value : std::max(value - CostDownNow(), 0);
}

void BattleParty::ProgressSupReduceCost()
{
    // The reduction set for next becomes the current one and is used up by that. A second call
    // with nothing newly set brings the current one back to 0.
    _costDownNow = _costDownNxt.value();
    _costDownNxt = 0;
}

BattleParty::Pile* BattleParty::PileOf(EBelong belong)
{
    // Shares the switch of the const overload. Casting const away again is legal because this
    // overload is reached through a non-const party.
    return const_cast<Pile*>(std::as_const(*this).PileOf(belong));
}

const BattleParty::Pile* BattleParty::PileOf(EBelong belong) const
{
    switch (belong) {
    case EBelong::Hand:
        return &supportsHand;
    case EBelong::Deck:
        return &supportsDeck;
    case EBelong::Discard:
        return &supportsDiscard;
    default:
        return nullptr;
    }
}

void BattleParty::AddSupport(Ref<BattleSupport> card)
{
    // Only the discard pile is searched for a duplicate, so the caller must not pass a card that
    // is already in the hand or the deck.
    if (card && std::ranges::find(supportsDiscard, card) == supportsDiscard.end())
        supportsDiscard.push_back(std::move(card));
}

int BattleParty::GetSupportNum(EBelong belong) const
{
    const Pile* pile = PileOf(belong);
    return pile ? static_cast<int>(pile->size()) : 0;
}

Ref<BattleSupport> BattleParty::GetSupport(EBelong belong, int index) const
{
    const Pile* pile = PileOf(belong);
    return pile && index >= 0 && index < static_cast<int>(pile->size()) ? (*pile)[index] : nullptr;
}

int BattleParty::ShownSupportNum() const
{
    // With 3 cards in the hand and 5 in the deck this is 4. An empty deck adds nothing, even if
    // the discard pile could refill it.
    return GetSupportNum(EBelong::Hand) + (supportsDeck.empty() ? 0 : 1);
}

BattleParty::EBelong BattleParty::GetSupportBelong(const BattleSupport* card) const
{
    for (const EBelong belong : {EBelong::Hand, EBelong::Deck, EBelong::Discard}) {
        const Pile& pile = *PileOf(belong);
        if (card && std::ranges::any_of(pile, [card](const Ref<BattleSupport>& held) { return held.Get() == card; }))
            return belong;
    }
    return EBelong::None;
}

bool BattleParty::MoveSupportBelong(const Ref<BattleSupport>& inSup, EBelong inNxtBelong)
{
    if (!inSup)
        return false;
    Pile* next = PileOf(inNxtBelong);
    // A move to a pile that does not exist would take the card out and put it nowhere.
    if (!next)
        return false;
    // Every refusal comes before the erase, so a failed move leaves the piles as they were. A full
    // hand also refuses a card that it already holds.
    if (inNxtBelong == EBelong::Hand && GetSupportNum(EBelong::Hand) >= GameDefine::PARTY_SUPPORT_HAND_MAX)
        return false;
    Pile* current = PileOf(GetSupportBelong(inSup.Get()));
    if (!current) {
        Log::Error("MoveSupportBelong: invalid sup.");
        return false;
    }
    current->erase(std::ranges::find(*current, inSup));
    // The card goes to the back, so in the deck it is drawn last until something reorders the
    // pile.
    if (std::ranges::find(*next, inSup) == next->end())
        next->push_back(inSup);
    return true;
}

void BattleParty::_shuffleSupport(EBelong belong)
{
    Pile* pile = PileOf(belong);
    if (!pile)
        return;
    // Each pass settles position m - 1 and later passes leave it alone; 3 cards take two passes, 0
    // or 1 take none. The drawn j is used directly as an index, so the upper bound m has to be
    // exclusive.
    for (int m = static_cast<int>(pile->size()); m > 1; --m) {
        const int j = BattleUtil::GetRandomInt(0, m);
        std::swap((*pile)[j], (*pile)[m - 1]);
    }
}

void BattleParty::SupplySupoprDeck(bool isShuffle)
{
    // Refilling only an empty deck keeps the order of cards still waiting in it. Without the
    // shuffle, the card discarded first ends up on top.
    if (!supportsDeck.empty())
        return;
    supportsDeck.insert(supportsDeck.end(), supportsDiscard.begin(), supportsDiscard.end());
    supportsDiscard.clear();
    if (isShuffle)
        _shuffleSupport(EBelong::Deck);
}

void BattleParty::MoveToFrontLowerSupport()
{
    if (supportsDeck.empty())
        return;
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < supportsDeck.size(); ++i) {
        // The strict comparison lets the card nearer the top win a tie: costs 3, 1, 1 pick index
        // 1, and the other cards keep their order.
        if (supportsDeck[i]->GetUseGauge() < supportsDeck[lowest]->GetUseGauge())
            lowest = i;
    }
    const Ref<BattleSupport> card = supportsDeck[lowest];
    supportsDeck.erase(supportsDeck.begin() + static_cast<std::ptrdiff_t>(lowest));
    supportsDeck.insert(supportsDeck.begin(), card);
}

Ref<BattleSupport> BattleParty::_pullSupportFromDeck()
{
    if (supportsDeck.empty()) {
        Log::Info("_pullSupportFromDeck:supply");
        SupplySupoprDeck(true);
    }
    if (supportsDeck.empty())
        return nullptr;
    // A copy, because the move erases this element from the deck. If the hand is full the move
    // fails, the card stays on top and the caller gets null.
    const Ref<BattleSupport> card = supportsDeck.front();
    return MoveSupportBelong(card, EBelong::Hand) ? card : nullptr;
}

bool BattleParty::IsOwnCard(const BattleObject* source) const
{
    // Compares the party alone; it does not check that the source lies in one of the piles.
    return source && source->Party().get() == this;
}

void BattleParty::ShuffleReturnSupport(const BattleObject* source)
{
    if (!IsOwnCard(source))
        return;
    const BattleState* battle = Battle();
    // Runs from the back because each move erases from the hand, which would make a forward walk
    // skip cards. Cards already queued for use stay in the hand; without a battle nothing counts
    // as queued.
    for (int i = static_cast<int>(supportsHand.size()) - 1; i >= 0; --i) {
        const Ref<BattleSupport> card = supportsHand[i];
        if (card.Get() == source)
            MoveSupportBelong(card, EBelong::Discard);
        else if (!battle || !battle->IsSupportQueued(Ref<BattleObject>(card)))
            MoveSupportBelong(card, EBelong::Deck);
    }
    _shuffleSupport(EBelong::Deck);
    // Ends when the hand is full or a pull brings nothing. The source card can come back here, if
    // the deck runs out and is refilled from the discard pile.
    while (GetSupportNum(EBelong::Hand) < GameDefine::PARTY_SUPPORT_HAND_MAX && _pullSupportFromDeck()) {
    }
}

void BattleParty::ReshuffleSupport(const BattleObject* source)
{
    if (!IsOwnCard(source))
        return;
    for (int i = static_cast<int>(supportsDiscard.size()) - 1; i >= 0; --i)
        MoveSupportBelong(supportsDiscard[i], EBelong::Deck);
    for (const auto& card : supportsHand) {
        if (card.Get() == source) {
            MoveSupportBelong(card, EBelong::Discard);
            break;
        }
    }
    _shuffleSupport(EBelong::Deck);
    // One draw at most, where ShuffleReturnSupport draws until the hand is full.
    _pullSupportFromDeck();
}

} // namespace VQX::Battle
