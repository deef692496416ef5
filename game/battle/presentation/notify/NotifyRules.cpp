// How single events and the events of one unit are shown: pop-ups and their delays, the representative reaction,
// token effects, revivals and formation notices.
#include "game/battle/presentation/notify/NotifyRules.h"

#include "engine/base/Log.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleVoices.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

using E = EBtlEffectType;
using Event = BtlEventType;
using Hit = BattleSeqParam::HitParam;
using BattleDefine::EVoiceType;
using GameDefine::EAttributeType;

// A thaw's bank and cue.
constexpr const char* ThawBank = "SE_CMN_BTL";
constexpr const char* ThawCue = "SE_SYS_0041";
constexpr Vector2 FormationOffset{0, 10};
constexpr Vector2 NoOffset{0, 0};

// Gives null when the event is of another class, so callers test the result before they read tags,
// attribute or effect type.
const BtlEventArgs_Skill* AsSkill(const BtlEventArgs& args)
{
    return dynamic_cast<const BtlEventArgs_Skill*>(&args);
}

// A missed blow also arrives as UnitPostDamage, so the event type alone can't tell a hit from a
// miss; the tag decides here and in IsMiss.
bool IsDamage(const BtlEventArgs_Units& args)
{
    return args.eventType == Event::UnitPostDamage && !TagsOf(args).IsMiss();
}

bool IsMiss(const BtlEventArgs_Units& args)
{
    return args.eventType == Event::UnitPostDamage && TagsOf(args).IsMiss();
}

bool IsHealNotRevival(const BtlEventArgs_Units& args)
{
    return args.eventType == Event::UnitPostHeal && !TagsOf(args).IsRessurec();
}

// Names the hashes that call for a damage reaction. Heal, miss and the separate poison and bleed
// hashes are not in the list, so _damageAny shows those without a flinch.
bool IsAttributeHit(int hash)
{
    return hash == Hit::HashHit || hash == Hit::HashHit_ZAN || hash == Hit::HashHit_TOTU || hash == Hit::HashHit_KAI ||
           hash == Hit::HashHit_TEN || hash == Hit::HashHit_JIN || hash == Hit::HashHit_CHI;
}

} // namespace

// Splits the events by target while keeping order: groups stand in the order their targets first
// appear, and each group keeps its events in list order. For targets A, B, A the result is {A1,
// A2}, {B1}. A group is created with its first event in it, so none is empty and callers may use
// front().
std::vector<Group> GroupByTarget(const BattleNotify::Events& events,
                                 const std::function<bool(const BtlEventArgs&)>& test)
{
    std::vector<Group> groups;
    std::vector<const BattleObject*> targets;
    for (const auto& args : events) {
        // The cast also yields null for a null entry, so such entries drop out here. The test
        // therefore runs only on unit events whose target is a unit.
        const auto units = std::dynamic_pointer_cast<BtlEventArgs_Units>(args);
        if (!units || !AsUnit(units->target.Get()) || !test(*units))
            continue;
        const BattleObject* target = units->target.Get();
        // The position in targets is also the position in groups, so the two vectors must grow
        // together.
        const auto at = std::ranges::find(targets, target);
        if (at == targets.end()) {
            targets.push_back(target);
            groups.push_back({units});
        } else {
            groups[at - targets.begin()].push_back(units);
        }
    }
    return groups;
}

// An event that is no skill event gives a default-built flag set, which lets callers ask for tags
// without checking the class first.
BtlDamageFlag TagsOf(const BtlEventArgs& args)
{
    const auto* skill = AsSkill(args);
    return skill ? skill->tagBits : BtlDamageFlag();
}

// Fills both outputs and returns true on every path. A win is tested before a loss, so an event
// with both tags is drawn large; with neither it is drawn medium.
bool _getUIDamageBG(const BtlEventArgs_Skill& ev, GameDefine::EAttributeType& attribute, EDamageSz& size)
{
    const BtlDamageFlag tags = TagsOf(ev);
    attribute = ev.attrib;
    size = tags.IsAttribWin() ? EDamageSz::L : tags.IsAttribLose() ? EDamageSz::S : EDamageSz::M;
    return true;
}

// The tests run from the most decisive to the least: miss, heal, poison or bleed, then the
// attribute. A missed blow with an attribute thus gives HashMiss, not that attribute's hit.
int _getHitHash(const BtlEventArgs_Skill& ev)
{
    const BtlDamageFlag tags = TagsOf(ev);
    if (tags.IsMiss())
        return Hit::HashMiss;
    if (tags.IsHeal())
        return Hit::HashHeal;
    // A hash of zero counts as not available, and the event falls through to the attribute switch.
    // Poison with attribute Zan gives HashPoision when that is set, otherwise HashHit_ZAN.
    if ((ev.effType == E::Poison || ev.effType == E::BadPoison) && Hit::HashPoision != 0)
        return Hit::HashPoision;
    if (ev.effType == E::Bleed && Hit::HashBleed != 0)
        return Hit::HashBleed;
    switch (ev.attrib) {
    case EAttributeType::Zan:
        return Hit::HashHit_ZAN;
    case EAttributeType::Totu:
        return Hit::HashHit_TOTU;
    case EAttributeType::Kai:
        return Hit::HashHit_KAI;
    case EAttributeType::Ten:
        return Hit::HashHit_TEN;
    case EAttributeType::Jin:
        return Hit::HashHit_JIN;
    case EAttributeType::Chi:
        return Hit::HashHit_CHI;
    default:
        return Hit::HashHit;
    }
}

NotifyWork::NotifyWork(const NotifyContext& inContext, bool inIsWithoutDmgReact)
    : context(inContext), isWithoutDmgReact(inIsWithoutDmgReact), damagePopInterval(inContext.damagePopInterval),
      buffPopInterval(inContext.buffPopInterval)
{}

// Keeps each object once, in the order first notified, and ignores null, so NotifiedUnits has no
// duplicates to remove.
void NotifyWork::Notify(BattleObject* object)
{
    if (object && !IsNotified(object))
        notified.emplace_back(object);
}

bool NotifyWork::IsNotified(const BattleObject* object) const
{
    return std::ranges::any_of(notified, [object](const Ref<BattleObject>& seen) { return seen.Get() == object; });
}

std::vector<Ref<BattleUnit>> NotifyWork::NotifiedUnits() const
{
    std::vector<Ref<BattleUnit>> units;
    for (const auto& object : notified)
        if (auto* unit = AsUnit(object.Get()))
            units.emplace_back(unit);
    return units;
}

// The pop-ups of one event all show on the same unit, at the same place.
struct NotifyWork::HitPop {
    // These members are references to the stage, the target and the event. A HitPop is built and
    // used up inside one _damagePop call and must not be kept beyond the life of that event.
    NotifyStage& stage;
    BattleObject& target;
    const BtlEventArgs_Skill& skill;
    BtlDamageFlag tags;
    int place = 0;
    int amount = 0;
};

// The delay is the running start time that the caller carries from event to event; each pop-up
// shown in its own slot moves it on. With an interval of 0.2 and a delay of 0, a hit with damage
// cut and guts shows the cut at 0, guts at 0.2 and the number at 0.4, and leaves the delay at 0.6.
// The result is true on every path, also when nothing was shown.
bool NotifyWork::_damagePop(const BtlEventArgs_Units& ev, float& delay)
{
    NotifyStage& stage = *context.stage;
    const auto* skill = AsSkill(ev);
    BattleObject* target = ev.target.Get();
    if (!skill || !target)
        return true;
    const HitPop pop{.stage = stage,
                     .target = *target,
                     .skill = *skill,
                     .tags = TagsOf(ev),
                     .place = stage.HitPopPlace(_getHitHash(*skill)),
                     .amount = ev.values[0]};
    const bool hasAnchor = stage.HasPopAnchor(*target, pop.place);
    // A revival is also a heal event, but _takeRessurectSequence pops up its amount. Leaving here,
    // before the heal test, keeps it from showing twice.
    if (pop.tags.IsRessurec())
        return true;
    if (pop.tags.IsHeal()) {
        if (hasAnchor)
            PopHeal(pop, delay);
        else
            Log::Warning("_DamagePop:heal:no param");
        return true;
    }
    if (pop.tags.IsMiss()) {
        if (hasAnchor)
            PopMiss(pop, delay);
        else
            Log::Warning("_DamagePop:miss:no param");
        return true;
    }
    // Without an anchor the delay stays as it was, so the next event leaves no gap for pop-ups
    // that were not shown.
    if (!hasAnchor)
        return true;
    PopGuards(pop, delay);
    PopDamage(pop, delay);
    PopLifeStealHeal(ev, pop, delay);
    // PopDamage and PopLifeStealHeal take the delay by value, so the number and the attacker's
    // heal share one slot and the interval is added once for both.
    delay += damagePopInterval;
    return true;
}

// A life steal's heal shows on the attacker, beside the damage; it has no voice.
void NotifyWork::PopHeal(const HitPop& pop, float& delay) const
{
    const bool isLifeSteal = pop.tags.IsLifeSteal() || pop.tags.IsLifeSteal_Psv();
    // Leaves before the delay moves, because the heal was shown by PopLifeStealHeal in the slot of
    // its damage event.
    if (isLifeSteal)
        return;
    if (pop.tags.IsRegen()) {
        pop.stage.PlayActivateSkillEffect(pop.target, pop.place, pop.skill.effType, pop.amount, delay, -1);
    } else {
        pop.stage.PlayHeal(pop.target, pop.place, pop.amount, delay);
        pop.stage.PlayVoice(EVoiceType::Positive_Heal, &pop.target);
    }
    delay += damagePopInterval;
}

void NotifyWork::PopMiss(const HitPop& pop, float& delay) const
{
    // A sure dodge takes two slots: first the effect that caused it, then the miss itself one
    // interval later.
    if (pop.tags.IsSureDge()) {
        pop.stage.PlayActivateSkillEffect(pop.target, pop.place, E::SureDge, pop.amount, delay, -1);
        delay += damagePopInterval;
    }
    pop.stage.PlaySys(pop.target, pop.place, EBtlEffSysType::Miss, delay, NoOffset);
    delay += damagePopInterval;
}

// What took the blow before the number: invincibility, or else a damage cut and guts.
void NotifyWork::PopGuards(const HitPop& pop, float& delay) const
{
    // Invincibility ends the search even when it was pierced: nothing is popped up for it then and
    // no time is used, but damage cut and guts are not considered either.
    if (pop.tags.IsInvincible()) {
        if (!pop.tags.IsInvinciblePierce()) {
            pop.stage.PlayActivateSkillEffect(pop.target, pop.place, E::Invincible, pop.amount, delay, -1);
            delay += damagePopInterval;
        }
        return;
    }
    if (pop.tags.IsDmgCut() && !pop.tags.IsDmgCutPierce()) {
        pop.stage.PlayActivateSkillEffect(pop.target, pop.place, E::DmgCut, pop.skill.DamageCut(), delay, -1);
        delay += damagePopInterval;
    }
    if (pop.tags.IsGuts()) {
        pop.stage.PlayActivateSkillEffect(pop.target, pop.place, E::Guts, -1, delay, -1);
        delay += damagePopInterval;
    }
}

// A damage over time shows as its effect; any other damage as a number.
void NotifyWork::PopDamage(const HitPop& pop, float delay) const
{
    if (pop.tags.IsDot()) {
        pop.stage.PlayActivateSkillEffect(pop.target, pop.place, pop.skill.effType, pop.amount, delay, -1);
        return;
    }
    // The start values don't matter, since _getUIDamageBG sets both.
    EAttributeType attribute{};
    EDamageSz size{};
    _getUIDamageBG(pop.skill, attribute, size);
    pop.stage.PlayDamage(pop.target, pop.place, pop.amount, size, attribute, pop.tags.IsCrit(), pop.tags.IsBreak(),
                         delay);
}

// The attacker's heal from the life the blow stole, at the same time as the damage.
void NotifyWork::PopLifeStealHeal(const BtlEventArgs_Units& ev, const HitPop& pop, float delay) const
{
    // The heal hangs on the damage event itself, so it needs no event of its own in the list. It
    // uses the place chosen for the target's hit, and the attacker must have an anchor there too.
    const auto* follow = ev.lifeStealEvent.get();
    BattleObject* attacker = ev.source.Get();
    if (!follow || !attacker || !pop.stage.HasPopAnchor(*attacker, pop.place))
        return;
    const BtlDamageFlag healTags = TagsOf(*follow);
    // The passive kind is shown only when the passive tag stands alone; with both tags the plain
    // LsUp is used.
    const bool isPassive = AsSkill(*follow) && !healTags.IsLifeSteal() && healTags.IsLifeSteal_Psv();
    pop.stage.PlayTakeSkillEffectWithHeal(*attacker, pop.place, isPassive ? E::LsUp_Psv : E::LsUp, follow->values[0],
                                          delay, -1);
}

namespace {

// The event a hit's presentation follows: the last critical damage, else the last damage, else the last heal that is
// no revival, else the last miss.
std::shared_ptr<BtlEventArgs_Units> ShownEventOf(const Group& events)
{
    // Searches from the back, so the first match is the latest event; null entries are passed
    // over.
    auto lastOf = [&events](const std::function<bool(const BtlEventArgs_Units&)>& test) {
        const auto found = std::ranges::find_if(events.rbegin(), events.rend(),
                                                [&test](const auto& args) { return args && test(*args); });
        return found == events.rend() ? nullptr : *found;
    };
    // Each rank is searched through the whole group before the next is tried, so rank beats
    // position. For a critical hit, a plain hit and a heal, in that order, the critical hit is
    // chosen although it came first.
    std::shared_ptr<BtlEventArgs_Units> chosen =
        lastOf([](const auto& args) { return IsDamage(args) && TagsOf(args).IsCrit(); });
    if (!chosen)
        chosen = lastOf([](const auto& args) { return IsDamage(args); });
    if (!chosen)
        chosen = lastOf(IsHealNotRevival);
    if (!chosen)
        chosen = lastOf(IsMiss);
    return chosen;
}

} // namespace

// Shows one representative event for all that befell a unit, so several hits give one effect and
// one reaction. Only the early exit for a heal without reaction returns true; a group with nothing
// to show, a death and a normal hit all return false.
bool NotifyWork::_damageAny(const Group& events, bool isWithoutReaction)
{
    NotifyStage& stage = *context.stage;
    const std::shared_ptr<BtlEventArgs_Units> chosen = ShownEventOf(events);
    const auto* skill = chosen ? AsSkill(*chosen) : nullptr;
    auto* unit = skill ? AsUnit(chosen->target.Get()) : nullptr;
    if (!unit)
        return false;
    const BtlDamageFlag tags = TagsOf(*chosen);
    // Such a heal leaves before the hit effect and the gauge update, so neither happens here. Life
    // steal is excepted and goes on to refresh the gauge.
    if (chosen->eventType == Event::UnitPostHeal && isWithoutReaction && !tags.IsLifeSteal() && !tags.IsLifeSteal_Psv())
        return true;
    const int hash = _getHitHash(*skill);
    // Comes before the death test so that a killing blow still plays its hit effect.
    if (!isWithoutReaction)
        stage.PlayHitEffect(hash, *unit);
    // ShowDeath refreshes the gauge and plays the death reaction itself, so the steps for a living
    // unit must be skipped.
    if (unit->IsDead()) {
        ShowDeath(*unit, chosen);
        return false;
    }
    stage.OnChangeHp(*unit, true);
    if (!isWithoutReaction) {
        // Heals, and poison or bleed with their own hashes, match neither branch: they get the
        // effect and the gauge but no movement.
        if (IsAttributeHit(hash))
            stage.PlayReaction(*unit, ENotifyAnim::Damage, false, chosen);
        else if (hash == Hit::HashMiss)
            stage.PlayReaction(*unit, ENotifyAnim::Dodge, false, chosen);
    }
    return false;
}

// A unit the hit killed, which lost its tokens as it fell: the HUD learns of it, it falls, and the killer or the fallen
// says so.
void NotifyWork::ShowDeath(BattleUnit& unit, const std::shared_ptr<BtlEventArgs_Units>& chosen)
{
    NotifyStage& stage = *context.stage;
    stage.OnChangeHp(unit, true);
    stage.OnKilledUnit(unit);
    stage.OnUpdateTokens(unit);
    // The unit is listed once even if it is reported dead again, and also when the context needs
    // no death coroutine, because this stands before that test.
    if (std::ranges::find(deadUnits, Ref<BattleUnit>(&unit)) == deadUnits.end())
        deadUnits.emplace_back(&unit);
    stage.PlayReaction(unit, ENotifyAnim::Death, false, chosen);
    // When no death coroutine is needed, both the fall and the voice are left out; the HUD updates
    // and the reaction above have already been made.
    const bool isNeedDeath = context.IsNeedDeadCoroutine();
    if (!isNeedDeath)
        return;
    stage.StartDeath(unit);
    BattleObject* source = chosen->source.Get();
    // The fallen unit speaks when it belongs to the client team or when the source is no unit;
    // otherwise the source speaks of its victory.
    if (!AsUnit(source) || unit.IsClientTeam())
        stage.PlayVoice(EVoiceType::Death_Default, &unit);
    else
        stage.PlayVoice(EVoiceType::Defeat_Enemy, source);
}

EPopOrd NotifyWork::_getPopOrd(EBtlEffectType effectType) const
{
    return static_cast<EPopOrd>(context.stage->PopOrder(effectType));
}

namespace {

// Where a life token's event keeps the heal its rise of Life gave.
constexpr int HealedAmountValue = 2;

bool IsLifeRiseKind(E kind)
{
    return kind == E::LifeUp || kind == E::DISUSE_260_LifeUp_Rate || kind == E::LifePerUp || kind == E::AllPerUp;
}

} // namespace

// Returns false when the event is not shown in this pass: it has no token, its target is no unit,
// the token is gone, or its order differs from popOrd. With an interval of 0.5 and a delay of 0, a
// LifeUp token begun by another effect shows the trigger at 0, the token at 0.5 and the heal at
// 1.0, and leaves the delay at 1.5.
bool NotifyWork::_buffPop(const BtlEventArgs_Token& ev, float& delay, EPopOrd popOrd)
{
    NotifyStage& stage = *context.stage;
    auto* unit = AsUnit(ev.target.Get());
    // The token must still be on the unit, so one that began and was removed again within the same
    // events is not announced.
    if (!ev.token || !unit || !unit->Status().ExistsToken(ev.token.get()))
        return false;
    E shown = E::Invalid;
    E voice = E::Invalid;
    E trigger = E::Invalid;
    if (ev.eventType == Event::TokenProlong) {
        shown = ev.SrcEffectType();
        voice = ev.TrigerEffectType();
    } else if (ev.eventType == Event::TokenBegin) {
        shown = ev.token->EffectType();
        voice = shown;
        // The trigger gets its own pop-up only when it differs from the token's kind; otherwise
        // the same name would show twice in a row.
        if (ev.TrigerEffectType() != shown)
            trigger = ev.TrigerEffectType();
    }
    // A negative popOrd turns the filter off. Otherwise the caller shows one order at a time, and
    // an event of another order is refused before the delay moves.
    if (static_cast<int>(popOrd) >= 0 && popOrd != _getPopOrd(shown))
        return false;
    // An event that passed the filter counts as handled even if the unit has no place to show it,
    // hence true.
    if (!stage.HasPopAnchor(*unit, 0))
        return true;
    if (trigger != E::Invalid) {
        stage.PlayTakeSkillEffect(*unit, 0, trigger, delay);
        delay += buffPopInterval;
    }
    stage.PlayTakeSkillEffect(*unit, 0, shown, delay);
    stage.PlayEffectVoice(voice, ev.source.Get(), *unit);
    delay += buffPopInterval;
    if (IsLifeRiseKind(shown)) {
        stage.PlayHeal(*unit, 0, ev.values[HealedAmountValue], delay);
        // These kinds change the Life values, so the gauge is refreshed along with the token; a
        // drop refreshes it too but has no heal number.
        stage.OnChangeHp(*unit, true);
    } else if (shown == E::LifePerDown || shown == E::AllPerDown) {
        stage.OnChangeHp(*unit, true);
    }
    delay += buffPopInterval;
    return true;
}

// Plays a single effect for a whole group of tokens. The first that fits popOrd is taken, an
// ailment replaces a kind that is none, and a freeze that counts as an ailment replaces any other.
// A plain kind followed by two ailments gives the first ailment, unless the second is Freeze.
void NotifyWork::_buffAny(const Group& events, EPopOrd popOrd)
{
    NotifyStage& stage = *context.stage;
    const BtlEventArgs_Token* chosen = nullptr;
    E chosenKind = E::Invalid;
    for (const auto& args : events) {
        const auto* token = dynamic_cast<const BtlEventArgs_Token*>(args.get());
        if (!token || !token->token)
            continue;
        const E kind = token->eventType == Event::TokenProlong ? token->TrigerEffectType()
                       : token->eventType == Event::TokenBegin ? token->token->EffectType()
                                                               : E::Invalid;
        if (static_cast<int>(popOrd) >= 0 && _getPopOrd(kind) != popOrd)
            continue;
        const BattleState* battle = BattleOf(token->target.Get());
        const bool isAilment = BattleDefine::IsSkillEff_StAli(battle, kind);
        if (!chosen || (isAilment && (kind == E::Freeze || !BattleDefine::IsSkillEff_StAli(battle, chosenKind)))) {
            chosen = token;
            chosenKind = kind;
        }
    }
    auto* unit = chosen ? AsUnit(chosen->target.Get()) : nullptr;
    if (!unit)
        return;
    // A missing effect is only logged; the idle block is lifted either way.
    if (!stage.PlayKindEffect(chosenKind, 0, *unit, true))
        Log::Warning("none eff;{0},{1},{2}", static_cast<int>(popOrd), NameOf(chosenKind), unit->Name());
    stage.LiftIdleBlock(*unit);
}

namespace {

// What one target's pop-ups of taken effects showed: the first effect's kind, whether a freeze thawed, and whether
// its tokens or its special-move gauge changed.
struct TakenEffects {
    E kind = E::Invalid;
    bool isThaw = false;
    bool isTokens = false;
    bool isGauge = false;

    void Meet(E type)
    {
        // Only the first kind is kept, since one effect plays per target however many pop-ups it
        // had.
        if (kind == E::Invalid)
            kind = type;
    }
};

// One pop-up for each token, gauge change, blocked gauge and thaw, each the interval after the one before.
TakenEffects PlayTakenEffects(NotifyStage& stage, BattleUnit& unit, const Group& group, float interval)
{
    // The delay starts at 0 for each target, so pop-ups follow one another on one unit but run
    // side by side on different units.
    TakenEffects taken;
    float delay = 0;
    for (const auto& args : group) {
        if (const auto* token = dynamic_cast<const BtlEventArgs_Token*>(args.get())) {
            const E trigger = token->TrigerEffectType();
            stage.PlayTakeSkillEffect(unit, 0, trigger, delay);
            stage.LiftIdleBlock(unit);
            // A thaw needs both the RmFreeze trigger and a token ended by effect; another token
            // event with that trigger shows its pop-up without the thaw sound.
            if (trigger == E::RmFreeze && token->eventType == Event::TokenEndByEffect) {
                stage.PlaySE(ThawBank, ThawCue);
                taken.isThaw = true;
            }
            taken.Meet(trigger);
            taken.isTokens = true;
            delay += interval;
        } else if (const auto* gauge = dynamic_cast<const BtlEventArgs_AddOhgGauge*>(args.get())) {
            stage.PlayTakeSkillEffect(unit, 0, gauge->TriggerEffectType(), delay);
            taken.Meet(gauge->TriggerEffectType());
            taken.isGauge = true;
            delay += interval;
        } else if (dynamic_cast<const BtlEventArgs_BlkOhgGauge*>(args.get()) ||
                   dynamic_cast<const BtlEventArgs_BlkStopOhgGauge*>(args.get())) {
            // Uses a slot but records nothing, so a target with only blocked gauges gets neither a
            // kind effect nor a gauge refresh.
            stage.PlaySys(unit, 0, EBtlEffSysType::NoResponse, delay, NoOffset);
            delay += interval;
        } else if (dynamic_cast<const BtlEventArgs_FreezeUnthaw*>(args.get())) {
            stage.PlayTakeSkillEffect(unit, 0, E::RmFreeze, delay);
            stage.LiftIdleBlock(unit);
            stage.PlaySE(ThawBank, ThawCue);
            taken.isThaw = true;
            // The pop-up shows RmFreeze, while the kind recorded for the effect is Freeze;
            // together with isThaw it selects the thaw form of that effect.
            taken.Meet(E::Freeze);
            taken.isTokens = true;
            delay += interval;
        }
    }
    return taken;
}

} // namespace

// Each target's taken effects pop up in turn; then the first one's effect plays, and the gauge and tokens are shown.
void NotifyWork::_takeSkillEffectPop(const std::vector<Group>& groups)
{
    NotifyStage& stage = *context.stage;
    for (const auto& group : groups) {
        // Relies on groups with at least one event, all for the same target, as GroupByTarget
        // builds them.
        auto* unit = AsUnit(group.front()->target.Get());
        if (!unit || !stage.HasPopAnchor(*unit, 0))
            continue;
        const TakenEffects taken = PlayTakenEffects(stage, *unit, group, buffPopInterval);
        // A thaw passes 1 and false, any other effect 0 and true. One thaw among the events is
        // enough to switch the whole group.
        if (taken.kind != E::Invalid)
            stage.PlayKindEffect(taken.kind, taken.isThaw ? 1 : 0, *unit, !taken.isThaw);
        if (taken.isGauge)
            stage.OnChangeOhgi(*unit);
        if (taken.isTokens)
            stage.OnUpdateTokens(*unit);
    }
}

// Works in two passes: first the pop-ups, effects and gauges of each revival, then the return of
// the units to the field. Units already in retTargetUnits are kept and go through the second pass
// as well. The result is true if at least one revival that was popped up is a continue.
bool NotifyWork::_takeRessurectSequence(const std::vector<Group>& groups, std::vector<Ref<BattleUnit>>& retTargetUnits)
{
    NotifyStage& stage = *context.stage;
    bool isContinue = false;
    for (const auto& group : groups) {
        // Only the first revival of each target is shown; later ones in the group are passed over.
        const auto first =
            std::ranges::find_if(group, [](const auto& args) { return AsSkill(*args) && TagsOf(*args).IsRessurec(); });
        if (first == group.end())
            continue;
        // The search above matched only skill events, which is what makes the static cast valid.
        const auto& revival = static_cast<const BtlEventArgs_Skill&>(**first);
        Ref<BattleUnit> unit = AsUnit(revival.target.Get());
        if (!unit)
            continue;
        if (std::ranges::find(retTargetUnits, unit) == retTargetUnits.end())
            retTargetUnits.push_back(unit);
        if (stage.HasPopAnchor(*unit, 0)) {
            const bool isContinueRevival = TagsOf(revival).IsContinueRessurec();
            stage.PlaySys(*unit, 0, EBtlEffSysType::Ressurec, 0, NoOffset);
            stage.PlayHeal(*unit, 0, revival.values[0], buffPopInterval);
            stage.PlayVoice(isContinueRevival ? EVoiceType::Continue_Default : EVoiceType::Positive_Ressurect,
                            unit.Get());
            isContinue = isContinue || isContinueRevival;
        }
        stage.PlayKindEffect(revival.effType, 0, *unit, true);
        stage.OnChangeHp(*unit, true);
        stage.OnChangeOhgi(*unit);
    }
    for (const auto& unit : retTargetUnits) {
        if (!unit)
            continue;
        // A revived unit on the bench stays hidden, but its reaction is still reset to idle.
        if (!unit->IsBench())
            stage.SetShown(*unit, true);
        stage.PlayReaction(*unit, ENotifyAnim::IdleOrBad, true, nullptr);
    }
    return isContinue;
}

// The pop-ups run on a fixed schedule: the formation notice at 0, its effect after one interval
// and a line change's heal after two. With an interval of 0.5 that is 0, 0.5 and 1.0. A unit
// without a formation, or whose formation has no effect, shows nothing.
void NotifyWork::_takeFormationNotify(const BtlEventArgs_Units& ev)
{
    NotifyStage& stage = *context.stage;
    auto* unit = AsUnit(ev.target.Get());
    const Ref<BattleFormation> formation = unit ? unit->Formation() : nullptr;
    if (!formation || formation->EffectType() == E::Invalid)
        return;
    const auto* line = dynamic_cast<const BtlEventArgs_ChangeLine*>(&ev);
    if (stage.HasPopAnchor(*unit, 0)) {
        stage.PlaySys(*unit, 0, EBtlEffSysType::Formation, 0, FormationOffset);
        stage.PlayTakeSkillEffect(*unit, 0, formation->EffectType(), buffPopInterval);
        if (line && line->HealValue > 0)
            stage.PlayHeal(*unit, 0, line->HealValue, 2 * buffPopInterval);
        const auto party = unit->Party();
        // Only a line change knows the former slot and line; for other events there is no previous
        // formation to compare.
        const Ref<BattleFormation> previous =
            line && party ? party->GetFormation(line->PrevSlot(), static_cast<GameDefine::ELine>(line->PrevLine()))
                          : nullptr;
        // Leaving a Life formation changes the unit's Life just as entering one does, so either
        // side calls for the gauge.
        if (formation->ParamName() == EBtlParamName::Life || (previous && previous->ParamName() == EBtlParamName::Life))
            stage.OnChangeHp(*unit, true);
    }
    // Plays on the formation rather than the unit, so it doesn't depend on the pop-up anchor.
    stage.PlayKindEffect(formation->EffectType(), 1, *formation, true);
}

namespace BattleNotify {
namespace {

// The position here is the index into ChainBonuses::plain, and ShowChainBonuses names the kinds
// again by that index. A change of order must be made in both places.
const std::pair<E, EBtlDamageTagBit> ChainTagKinds[] = {
    {E::ChnAttribAssim, EBtlDamageTagBit::AttribAssim},
    {E::ChnDmgUp, EBtlDamageTagBit::ChnDmgUpMember},
    {E::ChnDmgUp, EBtlDamageTagBit::ChnDmgUpSingle},
};

// The chain bonuses one member's hits carried: the three plain ones, then the attribute kind of each attribute tag.
struct ChainBonuses {
    bool plain[3] = {};
    E memberAttribute = E::Invalid;
    E singleAttribute = E::Invalid;

    bool Any() const
    {
        return plain[0] || plain[1] || plain[2] || memberAttribute != E::Invalid || singleAttribute != E::Invalid;
    }
};

// Collects over all hits of the source in this performance. A plain bonus stays set once one hit
// carried it, while an attribute bonus takes the kind of the last hit with its tag: after hits of
// Zan and then Kai, the one for Kai remains.
ChainBonuses BonusesOf(const BattlePerformance& perf, const BattleObject* source)
{
    ChainBonuses bonuses;
    for (const auto& args : perf.eventList) {
        const auto* hit = dynamic_cast<const BtlEventArgs_Skill*>(args.get());
        if (!hit || hit->eventType != Event::UnitPostDamage || hit->source.Get() != source)
            continue;
        for (int i = 0; i < 3; ++i)
            bonuses.plain[i] = bonuses.plain[i] || hit->TstTag(ChainTagKinds[i].second);
        if (hit->TstTag(EBtlDamageTagBit::ChnDmgUpAttribMember))
            bonuses.memberAttribute = BattleDefine::ChainDamageUpOf(hit->attrib);
        if (hit->TstTag(EBtlDamageTagBit::ChnDmgUpAttribSingle))
            bonuses.singleAttribute = BattleDefine::ChainDamageUpOf(hit->attrib);
    }
    return bonuses;
}

// With an anchor, the heading shows at 0 and the first bonus after two intervals; without one, the
// bonuses start after one. At an interval of 0.5, a heading and two bonuses come at 0, 1.0 and
// 1.5. The last argument is 0 for a member bonus and 1 for a single one, which tells apart the two
// ChnDmgUp pop-ups.
void ShowChainBonuses(const NotifyContext& context, BattleObject& source, const ChainBonuses& bonuses)
{
    NotifyStage& stage = *context.stage;
    const float interval = context.buffPopInterval;
    const bool hasAnchor = stage.HasPopAnchor(source, 0);
    if (hasAnchor)
        stage.PlaySys(source, 0, EBtlEffSysType::JingiEffect, 0, {});
    float delay = hasAnchor ? 2 * interval : interval;
    auto pop = [&](E kind, int arg) {
        stage.PlayActivateSkillEffect(source, 0, kind, -1, delay, arg);
        delay += interval;
    };
    if (bonuses.plain[0])
        pop(E::ChnAttribAssim, 0);
    if (bonuses.plain[1])
        pop(E::ChnDmgUp, 0);
    if (bonuses.plain[2])
        pop(E::ChnDmgUp, 1);
    if (bonuses.memberAttribute != E::Invalid)
        pop(bonuses.memberAttribute, 0);
    if (bonuses.singleAttribute != E::Invalid)
        pop(bonuses.singleAttribute, 1);
}

// An activation pop-up and then the system pop-up of a refusal, at a unit's anchor.
void ShowRefusal(const NotifyContext& context, BattleUnit& unit, E reason, EBtlEffSysType refusal)
{
    NotifyStage& stage = *context.stage;
    if (!stage.HasPopAnchor(unit, 0))
        return;
    // With a reason, the refusal waits one interval so that the cause is read first; without one,
    // it shows at once and alone.
    const bool hasReason = reason != E::Invalid;
    if (hasReason)
        stage.PlayActivateSkillEffect(unit, 0, reason, -1, 0, -1);
    stage.PlaySys(unit, 0, refusal, hasReason ? context.buffPopInterval : 0, {0, -10});
}

void ShowActivation(const NotifyContext& context, const Ref<BattleUnit>& unit, E kind)
{
    NotifyStage& stage = *context.stage;
    if (unit && stage.HasPopAnchor(*unit, 0))
        stage.PlayActivateSkillEffect(*unit, 0, kind, -1, 0, -1);
}

} // namespace

Task NotifyActiveTarget_Coroutine(NotifyContext context, std::shared_ptr<BattlePerformance> perf)
{
    // A performance without children has no chain, so the coroutine ends without waiting a frame.
    if (!perf || perf->ChildPerfs.empty())
        co_return;
    // The leading performance goes first and its children follow. Each source's pop-ups start from
    // their own delay, so the members are shown together, not one after another.
    std::vector<std::shared_ptr<BattlePerformance>> performances = {perf};
    performances.insert(performances.end(), perf->ChildPerfs.begin(), perf->ChildPerfs.end());
    for (const auto& performance : performances) {
        BattleObject* source = performance ? performance->Source.Get() : nullptr;
        if (!source)
            continue;
        const ChainBonuses bonuses = BonusesOf(*performance, source);
        if (bonuses.Any())
            ShowChainBonuses(context, *source, bonuses);
    }
    // Holds the caller until the pop-ups are gone, so the action's sequence doesn't start over
    // them. The context and performance are taken by value because they must outlive these
    // suspensions.
    while (context.stage->IsPopDisp())
        co_await NextFrame();
}

// Returns at once without waiting for the pop-ups. One reason is shown per unit, in the order
// chain block, paralysis, freeze, gauge block: a unit both paralysed and frozen shows Paralysis. A
// unit with no enabled reason shows nothing.
void NotifyDontAct_Coroutine(const NotifyContext& context, const std::vector<Ref<BattleUnit>>& units,
                             bool isEnableParalysis, bool isEnableBlkOhg, bool isEnableBlkChn)
{
    for (const auto& unit : units) {
        if (!unit)
            continue;
        E reason = E::Invalid;
        if (isEnableBlkChn && unit->IsBlkChn())
            reason = E::BlkChn;
        else if (isEnableParalysis && unit->IsParalysis())
            reason = E::Paralysis;
        else if (isEnableParalysis && unit->IsFreeze())
            reason = E::Freeze;
        else if (isEnableBlkOhg && unit->IsBlkOhg())
            reason = E::BlkOhg;
        if (reason != E::Invalid)
            ShowRefusal(context, *unit, reason, EBtlEffSysType::DontAct);
    }
}

void NotifyLured_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inLuredUnit)
{
    ShowActivation(context, inLuredUnit, E::Lure);
}

void NotifyCounter_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inCounterUnit)
{
    ShowActivation(context, inCounterUnit, E::Counter);
}

// Unlike NotifyDontAct_Coroutine, this shows the refusal even when no reason applies; the unit
// then gets only the DontCounter pop-up, with no delay.
void NotifyDontCounter_Coroutine(const NotifyContext& context, const Ref<BattleUnit>& inCounterUnit,
                                 bool isEnableParalysis, bool isEnableBlkCounter)
{
    if (!inCounterUnit)
        return;
    E reason = E::Invalid;
    if (isEnableParalysis && inCounterUnit->IsParalysis())
        reason = E::Paralysis;
    else if (isEnableParalysis && inCounterUnit->IsFreeze())
        reason = E::Freeze;
    else if (isEnableBlkCounter && inCounterUnit->IsBlkCounter())
        reason = E::BlkCounter;
    ShowRefusal(context, *inCounterUnit, reason, EBtlEffSysType::DontCounter);
}

} // namespace BattleNotify
} // namespace VQX::Battle
