// Whom a skill reaches: selectable targets, range targets, hit lists, and the party conditions of skills.
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/player/party/LeaderSkill.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace VQX::Battle {
namespace {

using Range = EBtlNxTargetRange;
using Team = EBtlNxTargetTeam;
using Select = EBtlNxTargetSelect;
using E = EBtlEffectType;
using GameDefine::EAffiliation;
using GameDefine::EAttributeType;
using GameDefine::ELine;

// The numbered ranges are read as one unbroken run, and the distance from OvraFirst is the number
// handed to _isEqOvraNo: OVRA_0000 gives 0 and OVRA_0023 gives 23. An enumerator inserted in
// between would shift the numbers after it.
constexpr int OvraFirst = static_cast<int>(Range::OVRA_0000);
constexpr int OvraLast = static_cast<int>(Range::OVRA_0023);

// Both ends count, so callers pass the last enumerator of a run, not one past it.
bool IsIn(int value, int first, int last)
{
    return value >= first && value <= last;
}

// The party a team of targets is drawn from, seen from the source's side.
std::shared_ptr<BattleParty> TargetParty(const BattleState& battle, const BattleObject* source, Team team)
{
    // A null source, or one without a party, counts as not being on the client's side, so Enemy
    // then means the client party. Testing `own` first keeps two null parties from comparing as
    // equal.
    const auto own = source ? source->Party() : nullptr;
    const bool isClient = own && own == battle.ClientParty();
    switch (team) {
    case Team::Enemy:
        return isClient ? battle.EnemyParty() : battle.ClientParty();
    case Team::Ally:
    case Team::AllySupport_Hand:
    case Team::AllySupport_Deck:
        return isClient ? battle.ClientParty() : battle.EnemyParty();
    default:
        return nullptr;
    }
}

// Benched units drop out before the death test, so OnlyDeath finds dead units that are not on the
// bench. `isAnyLine` lifts the line preference and nothing else: bench and death are settled
// before it is looked at.
bool IsUnitCandidate(const BattleUnit& unit, Select select, bool isAnyLine)
{
    if (unit.IsBench())
        return false;
    if (select == Select::OnlyDeath)
        return unit.IsDead();
    if (unit.IsDead())
        return false;
    if (isAnyLine)
        return true;
    if (select == Select::PreferedFront)
        return unit.Line() == ELine::Front;
    if (select == Select::PreferedBack)
        return unit.Line() == ELine::Back;
    return true;
}

// The test of an object for a team of targets from one party.
bool IsCandidate(BattleObject& object, Team team, Select select, const BattleParty* party, const BattleObject* source,
                 bool isAnyLine)
{
    // Parties are compared by identity. GetSelectableTargets has already returned when there is no
    // party, so an object without one cannot match here.
    if (object.Party().get() != party)
        return false;
    switch (team) {
    case Team::Enemy:
    case Team::Ally: {
        auto* unit = AsUnit(&object);
        return unit && IsUnitCandidate(*unit, select, isAnyLine);
    }
    case Team::AllySupport_Hand: {
        auto* card = dynamic_cast<BattleSupport*>(&object);
        // The source is left out by identity, so a card used from the hand is no target of its own
        // effect.
        return card && card->Belong() == BattleParty::EBelong::Hand && card != source;
    }
    case Team::AllySupport_Deck: {
        auto* card = dynamic_cast<BattleSupport*>(&object);
        return card && card->Belong() == BattleParty::EBelong::Deck;
    }
    default:
        return false;
    }
}

bool Holds(const BattleUnit& unit, E type)
{
    return unit.Status().ExistsToken(type);
}

// The tokens that token ranges ask for, one each.
constexpr std::pair<Range, E> TokenRanges[] = {
    {Range::Berserk, E::BerserkBuff},
    {Range::DmgCut, E::DmgCut},
    {Range::GiveAtkDmgUp, E::GiveAtkDmgUp},
    {Range::GiveOhgDmgUp, E::GiveOhgDmgUp},
    {Range::AddOhgCharge1, E::AddOhgCharge1},
    {Range::AddOhgCharge2, E::AddOhgCharge2},
    {Range::SureDge, E::SureDge},
    {Range::SureHit, E::SureHit},
    {Range::Lure, E::Lure},
    {Range::Guts, E::Guts},
    {Range::Invincible, E::Invincible},
    {Range::DISUSE_258_Counter, E::DISUSE_258_Counter},
    {Range::ZanDmgUpMine, E::ZanDmgUpMine},
    {Range::TotuDmgUpMine, E::TotuDmgUpMine},
    {Range::KaiDmgUpMine, E::KaiDmgUpMine},
    {Range::TenDmgUpMine, E::TenDmgUpMine},
    {Range::JinDmgUpMine, E::JinDmgUpMine},
    {Range::ChiDmgUpMine, E::ChiDmgUpMine},
    {Range::Elevation, E::Elevation},
    {Range::Awakening, E::Awakening},
    {Range::RinRin, E::RinRin},
    {Range::RegenValueDwn, E::RegenValueDwn},
    {Range::Collapse, E::Collapse},
    {Range::OffDown_Ex, E::OffDown_Ex},
    {Range::DefDown_Ex, E::DefDown_Ex},
    {Range::PhyDown_Ex, E::PhyDown_Ex},
    {Range::MenDown_Ex, E::MenDown_Ex},
    {Range::ConDown_Ex, E::ConDown_Ex},
    {Range::OffUp_Ex, E::OffUp_Ex},
    {Range::DefUp_Ex, E::DefUp_Ex},
    {Range::PhyUp_Ex, E::PhyUp_Ex},
    {Range::MenUp_Ex, E::MenUp_Ex},
    {Range::ConUp_Ex, E::ConUp_Ex},
    {Range::FullPower, E::FullPower},
    {Range::Toughness, E::Toughness},
};

// The token a token range keeps; Invalid when the range asks for no token.
E TokenOfRange(Range range)
{
    // The table is searched first; the run of down effects below it is converted by arithmetic
    // instead of being listed.
    const auto* found = std::ranges::find(TokenRanges, range, &std::pair<Range, E>::first);
    if (found != std::end(TokenRanges))
        return found->second;
    const int value = static_cast<int>(range);
    // This holds as long as both enums list the run from OffDwn to ResOhgDmgDwn in the same order:
    // the range two places after OffDwn becomes the effect two places after E::OffDwn.
    if (IsIn(value, static_cast<int>(Range::OffDwn), static_cast<int>(Range::ResOhgDmgDwn)))
        return static_cast<E>(static_cast<int>(E::OffDwn) + value - static_cast<int>(Range::OffDwn));
    return E::Invalid;
}

// Whether a unit has the state or token that a state or token range asks for; nullopt when the range is another kind.
std::optional<bool> HasRangeState(const BattleUnit& unit, Range range)
{
    const int value = static_cast<int>(range);
    // Poison to Blind is another run shared by both enums, converted by its offset from Poison.
    if (IsIn(value, static_cast<int>(Range::Poison), static_cast<int>(Range::Blind)))
        return Holds(unit, static_cast<E>(static_cast<int>(E::Poison) + value - static_cast<int>(Range::Poison)));
    // A raised parameter exists as two effects, the plain one and its _Psv twin, and either
    // satisfies the range. The same offset is applied to both runs, so OffUp, its _Psv run and the
    // ranges must keep one order.
    if (IsIn(value, static_cast<int>(Range::OffUp), static_cast<int>(Range::LsUp))) {
        const int offset = value - static_cast<int>(Range::OffUp);
        return Holds(unit, static_cast<E>(static_cast<int>(E::OffUp) + offset)) ||
               Holds(unit, static_cast<E>(static_cast<int>(E::OffUp_Psv) + offset));
    }
    switch (range) {
    case Range::AnyStAli:
        return unit.Status().IsAnyStAli();
    case Range::AnyBuff:
        return unit.Status().IsAnyBuff();
    case Range::AnyDebuff:
        return unit.Status().IsAnyDebuff();
    case Range::Freeze:
        return Holds(unit, E::Freeze);
    case Range::BadPoison:
        return Holds(unit, E::BadPoison);
    case Range::RegenValue:
        return Holds(unit, E::RegenValue);
    default:
        break;
    }
    // Nullopt and false differ for the caller: nullopt leaves the candidate in the list, false
    // removes it.
    const E token = TokenOfRange(range);
    if (token == E::Invalid)
        return std::nullopt;
    return Holds(unit, token);
}

// What a filtering range keeps of one candidate; nullopt when the range does not filter. Support cards have no
// attribute, school, state or number, so the unit ranges drop them.
std::optional<bool> KeepsCandidate(BattleObject& object, Range range)
{
    const int value = static_cast<int>(range);
    auto* unit = AsUnit(&object);
    if (IsIn(value, static_cast<int>(Range::Zan), static_cast<int>(Range::Chi))) {
        // Indexed by the offset from Range::Zan, so the entries must follow the order of the
        // ranges and cover the whole run. The third range of the run, offset 2, reads Kai.
        static constexpr EAttributeType Attributes[] = {EAttributeType::Zan, EAttributeType::Totu, EAttributeType::Kai,
                                                        EAttributeType::Ten, EAttributeType::Jin,  EAttributeType::Chi};
        return object.AttributeType() == Attributes[value - static_cast<int>(Range::Zan)];
    }
    // Schools map by offset plus one, so KMF, offset 0, becomes affiliation value 1. Offset 6 is
    // mapped to ETC by name instead of by that sum. _checkUseCond repeats this mapping and has to
    // change with it.
    if (IsIn(value, static_cast<int>(Range::KMF), static_cast<int>(Range::ETC))) {
        const int school = value - static_cast<int>(Range::KMF);
        const auto affiliation = school == 6 ? EAffiliation::ETC : static_cast<EAffiliation>(school + 1);
        return unit && BtlSkillNx::_isEqOvraAfflication(unit, affiliation);
    }
    if (IsIn(value, OvraFirst, OvraLast))
        return unit && BtlSkillNx::_isEqOvraNo(unit, value - OvraFirst);
    if (!unit) {
        // The two literal bands are compared with the raw value of the range, so renumbering the
        // enum must be carried over here. A card fails a range inside them or a token range, and
        // passes through any other that gets this far.
        const bool isUnitRange = TokenOfRange(range) != E::Invalid || IsIn(value, 100, 111) || IsIn(value, 200, 208);
        return isUnitRange ? std::optional(false) : std::nullopt;
    }
    return HasRangeState(*unit, range);
}

// The lowest current HP among the candidates; with `exclude`, that object never counts.
Ref<BattleObject> LowestHp(const BtlSkillNx::Objects& candidates, const BattleObject* exclude)
{
    // A first pass finds out whether any eligible unit has lost HP, because that decides where the
    // second pass may start its pick.
    bool isAllFull = true;
    for (const auto& object : candidates)
        if (auto* unit = AsUnit(object.Get()); unit && unit != exclude && unit->NowHp() < unit->Life())
            isAllFull = false;
    Ref<BattleObject> pick;
    for (const auto& object : candidates) {
        auto* unit = AsUnit(object.Get());
        if (!unit || unit == exclude)
            continue;
        // The pick starts at the first hurt unit, or at the first unit when all are full. After
        // that strictly lower current HP is needed to replace it, so equal values keep the earlier
        // one: of 300/500 and 200/400 the second wins, of 200/400 and 200/500 the first.
        if (!pick) {
            if (isAllFull || unit->NowHp() < unit->Life())
                pick = object;
        } else if (unit->NowHp() < AsUnit(pick.Get())->NowHp()) {
            pick = object;
        }
    }
    return pick;
}

} // namespace

// Narrows the candidates in place. The single ranges leave at most one object, the others remove
// those that fail the range's test. The list may end up empty.
void BtlSkillNx::_applyRange(Range range, BattleObject* source, BattleObject* selected, Objects& objs)
{
    // The single cases below take the front or a random element, which needs at least one
    // candidate.
    if (objs.empty())
        return;
    switch (range) {
    case Range::Single: {
        // The selected object counts only while it is still among the candidates; otherwise, as
        // when it has died since being chosen, the first candidate takes its place.
        const bool isSelectable = selected && std::ranges::any_of(objs, [selected](const Ref<BattleObject>& object) {
                                      return object.Get() == selected;
                                  });
        // The pick is held in its own Ref because assign must not be given a reference to an
        // element of the vector it overwrites.
        const Ref<BattleObject> pick = isSelectable ? Ref<BattleObject>(selected) : objs.front();
        objs.assign(1, pick);
        return;
    }
    case Range::SingleRandom: {
        // Using the result as an index relies on GetRandomInt leaving out its upper bound.
        const Ref<BattleObject> pick = objs[BattleUtil::GetRandomInt(0, static_cast<int>(objs.size()))];
        objs.assign(1, pick);
        return;
    }
    case Range::SingleLowestHp:
    case Range::SingleLowestHpWithoutMe: {
        // Without another candidate there is nobody to reach (the source is told apart by identity).
        const Ref<BattleObject> pick = LowestHp(objs, range == Range::SingleLowestHpWithoutMe ? source : nullptr);
        // The pick keeps its own Ref, so clearing the list does not lose it.
        objs.clear();
        if (pick)
            objs.push_back(pick);
        return;
    }
    default:
        break;
    }
    // Null entries are dropped. A range that does not filter yields nullopt for the object and so
    // keeps it.
    std::erase_if(objs, [range](const Ref<BattleObject>& object) {
        const std::optional<bool> keeps = object ? KeepsCandidate(*object, range) : std::optional(false);
        return keeps.has_value() && !*keeps;
    });
}

// A unit in the back line prefers the front line while its own party has a front line. Everyone
// else, including a null unit, gets All.
EBtlNxTargetSelect BtlSkillNx::GetPreferedAtkLine(const BattleUnit* inUnit)
{
    if (inUnit && inUnit->Line() == ELine::Back) {
        const auto party = inUnit->Party();
        if (party && party->ExistLine(ELine::Front))
            return Select::PreferedFront;
    }
    return Select::All;
}

bool BtlSkillNx::GetSelectableTargets(int index, BattleObject* source, Objects& retUnits) const
{
    // With the system parameters the skill's own target data is not consulted: the enemy team is
    // used, with the line that suits the source.
    if (_isUseSystemParam())
        return GetSelectableTargets(Team::Enemy, GetPreferedAtkLine(AsUnit(source)), Range::Invalid, source, retUnits);
    const std::optional<SkillTarget> target = data->GetTargetParam(index);
    // An index without target data returns before `retUnits` is touched, so the list is meaningful
    // only after a true result.
    if (!target)
        return false;
    return GetSelectableTargets(target->team, target->select, Range::Invalid, source, retUnits);
}

// Gathers candidates by team and select alone; the range is ignored here and applied afterwards by
// GetRangeTargets. The result tells whether anything was found.
bool BtlSkillNx::GetSelectableTargets(Team t0, Select t1, Range /*t2*/, BattleObject* source, Objects& retObjs)
{
    if (t0 == Team::Self) {
        // A card or the battle itself is no target of its own.
        retObjs.clear();
        if (AsUnit(source))
            retObjs.emplace_back(source);
        return !retObjs.empty();
    }
    const BattleState* battle = BattleOf(source);
    const auto party = battle ? TargetParty(*battle, source, t0) : nullptr;
    // Cleared before the party check, so a source outside any battle leaves an empty list, not an
    // old one.
    retObjs.clear();
    if (!party)
        return false;
    auto collect = [&](bool isAnyLine) {
        battle->GetObjsBy(retObjs, [&](const Ref<BattleObject>& object) {
            return object && IsCandidate(*object, t0, t1, party.get(), source, isAnyLine);
        });
    };
    collect(false);
    // When the preferred line has nobody to offer, a second pass accepts either line, so a
    // preference for the front still reaches a party standing wholly in the back. For the other
    // selects the flag changes no answer, so repeating the search would gain nothing.
    const bool isLineChoice = t1 == Select::PreferedFront || t1 == Select::PreferedBack;
    if (retObjs.empty() && (t0 == Team::Enemy || t0 == Team::Ally) && isLineChoice)
        collect(true);
    return !retObjs.empty();
}

bool BtlSkillNx::GetRangeTargets(int index, BattleObject* source, BattleObject* selectedMainTarget,
                                 Objects& retUnits) const
{
    // Cleared up front so that a missing target parameter also leaves the list empty.
    retUnits.clear();
    if (_isUseSystemParam())
        return GetRangeTargets(Team::Enemy, GetPreferedAtkLine(AsUnit(source)), Range::Single, source,
                               selectedMainTarget, retUnits);
    const std::optional<SkillTarget> target = data->GetTargetParam(index);
    if (!target)
        return false;
    return GetRangeTargets(target->team, target->select, target->range, source, selectedMainTarget, retUnits);
}

// True means that there were candidates before the range was applied. The range can still remove
// them all: SingleLowestHpWithoutMe with the source as sole candidate returns true with an empty
// list, so callers must check the list too.
bool BtlSkillNx::GetRangeTargets(Team t0, Select t1, Range t2, BattleObject* inSource, BattleObject* inSelectedTarget,
                                 Objects& retObjs)
{
    if (!GetSelectableTargets(t0, t1, Range::Invalid, inSource, retObjs))
        return false;
    _applyRange(t2, inSource, inSelectedTarget, retObjs);
    return true;
}

EBtlNxTargetTeam BtlSkillNx::GetRangeTargetTeamSelect(int index) const
{
    if (_isUseSystemParam())
        return Team::Enemy;
    const std::optional<SkillTarget> target = data->GetTargetParam(index);
    return target ? target->team : Team::Invalid;
}

// Looks at the first target parameter alone, and a single enemy target does not count.
bool BtlSkillNx::IsSelectSingle() const
{
    const std::optional<SkillTarget> target = data->GetTargetParam(0);
    return target && target->team == Team::Ally && target->range == Range::Single;
}

// Turns targets into one entry per hit. With targets A and B and hitnum 3, Mult gives A A A B B B,
// MultRndDef three draws that may repeat, MultRndSpread A and B once each in random order, and any
// other value A and B as they are. Returns the number of entries.
int BtlSkillNx::_getHitTargets(Objects* retActualTargets, BattleObject* /*inSource*/, int /*indexEff*/,
                               const Objects& targets, EBtlNxHitPrm hitPrm, int hitnum)
{
    if (!retActualTargets)
        return 0;
    Objects& hits = *retActualTargets;
    // The output is emptied before `targets` is read, so the two must not be the same list.
    hits.clear();
    switch (hitPrm) {
    case EBtlNxHitPrm::Mult:
        // A negative hitnum is raised to 0, since it would otherwise convert to a huge unsigned
        // count.
        for (const auto& target : targets)
            hits.insert(hits.end(), std::max(hitnum, 0), target);
        break;
    case EBtlNxHitPrm::MultRndDef:
        for (int i = 0; i < hitnum && !targets.empty(); ++i)
            hits.push_back(targets[BattleUtil::GetRandomInt(0, static_cast<int>(targets.size()))]);
        break;
    case EBtlNxHitPrm::MultRndSpread: {
        // Drawn targets are removed from this copy, so nobody is hit twice and the hits end when
        // it runs out, even below hitnum.
        Objects remaining = targets;
        for (int i = 0; i < hitnum && !remaining.empty(); ++i) {
            const int at = BattleUtil::GetRandomInt(0, static_cast<int>(remaining.size()));
            hits.push_back(remaining[at]);
            remaining.erase(remaining.begin() + at);
        }
        break;
    }
    default:
        hits = targets;
        break;
    }
    return static_cast<int>(hits.size());
}

bool BtlSkillNx::_isEqOvraAfflication(const BattleUnit* inUnit, EAffiliation inAffiliation)
{
    return inUnit && inUnit->Affiliation() == inAffiliation;
}

bool BtlSkillNx::_isEqOvraNo(const BattleUnit* inUnit, int inNo)
{
    // DataPtr is tested first because Data is read right after it; a unit without data matches no
    // number.
    return inUnit && inUnit->DataPtr() && BattleDefine::IsEqOvraNo(inUnit->Data().CharacterMasterID(), inNo);
}

namespace {

// Some member of the source's party, alive or not, benched or not, passes the test.
bool AnyMemberOfSourceParty(const BattleObject* source, const std::function<bool(BattleUnit&)>& test)
{
    const auto party = source ? source->Party() : nullptr;
    if (!party)
        return false;
    // The matches themselves are not used; what counts is whether the list stays empty.
    std::vector<Ref<BattleUnit>> members;
    party->GetUnitsBy(members, test);
    return !members.empty();
}

} // namespace

// The conditions look at different objects: the line ones at the source, the plain school ones at
// the target, the _INCLUDE and numbered ones at the source's whole party.
bool BtlSkillNx::_checkUseCond(EBtlEffCond effCond, BattleObject* source, BattleObject* target)
{
    const int value = static_cast<int>(effCond);
    const auto* sourceUnit = AsUnit(source);
    // A source that is not a unit has no line and fails both line conditions.
    if (effCond == EBtlEffCond::SourceLineF)
        return sourceUnit && sourceUnit->Line() == ELine::Front;
    if (effCond == EBtlEffCond::SourceLineB)
        return sourceUnit && sourceUnit->Line() == ELine::Back;
    auto schoolOf = [](int offset) { return offset == 6 ? EAffiliation::ETC : static_cast<EAffiliation>(offset + 1); };
    if (IsIn(value, static_cast<int>(EBtlEffCond::KMF), static_cast<int>(EBtlEffCond::ETC)))
        return _isEqOvraAfflication(AsUnit(target), schoolOf(value - static_cast<int>(EBtlEffCond::KMF)));
    if (IsIn(value, static_cast<int>(EBtlEffCond::KMF_INCLUDE), static_cast<int>(EBtlEffCond::ETC_INCLUDE))) {
        const EAffiliation school = schoolOf(value - static_cast<int>(EBtlEffCond::KMF_INCLUDE));
        return AnyMemberOfSourceParty(source,
                                      [school](BattleUnit& unit) { return _isEqOvraAfflication(&unit, school); });
    }
    if (IsIn(value, static_cast<int>(EBtlEffCond::OVRA_0000), static_cast<int>(EBtlEffCond::OVRA_0023))) {
        const int number = value - static_cast<int>(EBtlEffCond::OVRA_0000);
        return AnyMemberOfSourceParty(source, [number](BattleUnit& unit) { return _isEqOvraNo(&unit, number); });
    }
    // A condition not handled above does not restrict the effect. IsSklUseCond answers the
    // opposite way and refuses values it does not know.
    return true;
}

bool BtlSkillNx::IsSklUseCond(BattleObject* source, EBtlSklUseCond inCond)
{
    if (inCond == EBtlSklUseCond::None)
        return true;
    const int value = static_cast<int>(inCond);
    if (!IsIn(value, static_cast<int>(EBtlSklUseCond::OVRA_0000), static_cast<int>(EBtlSklUseCond::OVRA_0023)))
        return false;
    const int number = value - static_cast<int>(EBtlSklUseCond::OVRA_0000);
    // Unlike the numbered conditions of _checkUseCond, the member must also be targetable at the
    // moment.
    return AnyMemberOfSourceParty(
        source, [number](BattleUnit& unit) { return unit.IsTargetable() && _isEqOvraNo(&unit, number); });
}

} // namespace VQX::Battle
