// A skill whose trigger passed resolves here: its two effect groups over their hits, the effect types of a row in
// the order of their ranges, the party-wide effects, a counter's extra row, and the league's action log.
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"

#include <algorithm>
#include <array>

namespace VQX::Battle {
namespace {

using E = EBtlEffectType;

// The ranges of effect types, in the order resolution applies them.
constexpr std::array<std::pair<int, int>, 9> ResolutionRanges = {{
    {BtlConst::EBtlNxEffectType3_St, BtlConst::EBtlNxEffectType3_Ed},
    {BtlConst::EBtlNxEffectType1_St, BtlConst::EBtlNxEffectType1_Ed},
    {BtlConst::EBtlNxEffectType2_St, BtlConst::EBtlNxEffectType2_Ed},
    {BtlConst::EBtlNxEffectType12_St, BtlConst::EBtlNxEffectType12_Ed},
    {BtlConst::EBtlNxEffectType4_St, BtlConst::EBtlNxEffectType4_Ed},
    {BtlConst::EBtlNxEffectType14_St, BtlConst::EBtlNxEffectType14_Ed},
    {BtlConst::EBtlNxEffectType5_St, BtlConst::EBtlNxEffectType5_Ed},
    {BtlConst::EBtlNxEffectType7_St, BtlConst::EBtlNxEffectType7_Ed},
    {BtlConst::EBtlNxEffectType8_St, BtlConst::EBtlNxEffectType8_Ed},
}};

// _applyEffects_Party tries these once per effect group, not once per target. Both cost effects
// write the same pending reduction, so a row that holds both ends at 65535.
constexpr E PartyEffectOrder[] = {E::SupShuffleReturn, E::SupReshuffle, E::SupCostDown,
                                  E::SupCostZero,      E::SPUp,         E::SPDown};

// The tokens whose sums give the extra hits of a built-in attack.
constexpr E SecondHitTokens[] = {E::DoubleAttack,  E::DoubleAttack2, E::TripleAttack,
                                 E::TripleAttack2, E::MultiAttack,   E::MultiAttack2};
// A subset of the second-hit list, so a triple or multi token feeds both rolls while a double
// token feeds the second hit only.
constexpr E ThirdHitTokens[] = {E::TripleAttack, E::TripleAttack2, E::MultiAttack, E::MultiAttack2};

// What SupCostZero makes the pending cost reduction: everything.
constexpr int CostReductionAll = 65535;
// Caps a force only when leverage raises it in _getForceValue; a force without leverage passes
// through as the table gives it.
constexpr int ForceMax = 50;
// Where a life token's event keeps the heal that its rise of Life gave (values 0 and 1 are its effect types).
constexpr int HealedAmountValue = 2;

// Both ends of a range count as inside, so {129, 130} matches exactly two types.
bool IsIn(E type, std::initializer_list<std::pair<int, int>> ranges)
{
    const int value = static_cast<int>(type);
    return std::ranges::any_of(ranges, [value](auto range) { return value >= range.first && value <= range.second; });
}

// Takes one token per listed type and adds up its first parameter. With DoubleAttack at 30 and
// TripleAttack at 20, the second-hit list gives 50 and the third-hit list gives 20.
int SumOfTokenParams(const BattleUnit& unit, std::span<const E> types)
{
    int sum = 0;
    bool any = false;
    for (const E type : types)
        if (const auto token = unit.Status().GetTokenFromType(type)) {
            sum += token->GetForceParam(0);
            any = true;
        }
    // -1 means that no listed token is on the unit, which callers must tell apart from tokens
    // whose parameters add up to 0. They test for >= 0 before they roll.
    return any ? sum : -1;
}

// The targets an event selected for group `index`, or none.
BtlSkillNx::Objects SelectedTargets(const BtlEventArgs* args, int index)
{
    // The cast also gives null for a null event or one of another kind, and both then count as no
    // selection.
    const auto* skill = dynamic_cast<const BtlEventArgs_Skill*>(args);
    if (!skill)
        return {};
    // Every index other than 0 reads the second list.
    return index == 0 ? skill->selectedTargets0 : skill->selectedTargets1;
}

CharacterInfoLog CharacterLog(BattleObject* object)
{
    CharacterInfoLog log;
    // Without an object the log entry keeps team -1 and nothing below fills it in.
    log.team_index = object ? object->Team() : -1;
    // A unit needs its data behind it before the slot, id and tokens are read; one without data
    // leaves an entry with little more than its team.
    if (auto* unit = AsUnit(object); unit && unit->DataPtr()) {
        log.character_index = unit->Slot();
        log.character_card_id = unit->Data().master_id();
        for (const auto& token : unit->Status().EffectTokens())
            log.effects.push_back({.type = static_cast<int>(token->EffectType()),
                                   .value = token->ForceValue(),
                                   .turn = token->Duration()});
    } else if (auto* card = dynamic_cast<BattleSupport*>(object)) {
        // A support card has no slot on the field, so a reserved index marks it in the log.
        log.character_index = CharacterInfoLog::SupportCardIndex;
        log.character_card_id = card->Data().SupportCharaMasterID();
    }
    return log;
}

// The distinct objects of a hit list, in the order of their first hit.
BtlSkillNx::Objects Distinct(const BtlSkillNx::Objects& hits)
{
    // A unit struck several times stands in the hit list once per hit, but the log wants one
    // snapshot of it. The search is linear, which suits lists of a few targets, and it keeps the
    // order.
    BtlSkillNx::Objects distinct;
    for (const auto& hit : hits)
        if (std::ranges::find(distinct, hit) == distinct.end())
            distinct.push_back(hit);
    return distinct;
}

} // namespace

// Takes a snapshot of the targets as they are at the moment of the call, so it has to run once
// before the effects land and once after them. StartActionLog must have created actionLog first.
void BtlSkillNx::LogTargets(const Objects& targets, bool isBefore)
{
    std::vector<CharacterInfoLog> logs;
    AddTargetCharacterInfoLogs(targets, logs);
    if (isBefore)
        actionLog->SetBeforeTargets(std::move(logs));
    else
        actionLog->after_targets = std::move(logs);
}

void BtlSkillNx::StartActionLog(BattleObject* inSource)
{
    // A fresh log for each resolution, so entries of an earlier use of the same skill object
    // cannot mix in. The source is captured here, before any effect changes its tokens.
    actionLog = std::make_shared<ActionLog>();
    actionLog->skill_type = static_cast<int>(SkillType());
    actionLog->skill_id = SkillMasterID();
    actionLog->level = categoryLevel;
    AddSourceCharacterInfoLog(inSource);
}

// Hands over the finished log with the current turn count of the wave. It comes last in both
// resolve methods, after the second snapshot, and does nothing when the source has no battle or
// the battle keeps no log.
void BtlSkillNx::RecordActionLog(const BattleObject* inSource) const
{
    if (const BattleState* battle = BattleOf(inSource); battle && battle->actionLog)
        battle->actionLog->AddActionLog(*actionLog, battle->waveTurnCount);
}

void BtlSkillNx::AddSourceCharacterInfoLog(BattleObject* inSource)
{
    actionLog->source_character = CharacterLog(inSource);
    if (dynamic_cast<BattleSupport*>(inSource))
        actionLog->source_character.effects.clear();
}

void BtlSkillNx::AddTargetCharacterInfoLogs(const Objects& inLogTargets, std::vector<CharacterInfoLog>& out)
{
    for (const auto& target : inLogTargets)
        out.push_back(CharacterLog(target.Get()));
}

void BtlSkillNx::AddDamageLog(int inDamage, BattleObject* inTarget)
{
    // Damage is booked under the target's master id, so targets that are no units, or have no
    // data, leave no entry.
    if (auto* unit = AsUnit(inTarget); unit && unit->DataPtr())
        actionLog->AddDamage(unit->Data().master_id(), inDamage);
}

// One blow of a built-in attack with its own dodge roll. ResolveSystemAttack calls it up to three
// times for one attack, and each blow that lands can set off the extra row again.
bool BtlSkillNx::SystemAttackOnce(BattleObject* inSource, BattleObject* target, bool counter,
                                  const Objects& selectedTargets1, const MASTER_DATA_SKILL_EFFECT* extraSkillEffect,
                                  int extraForceValue)
{
    BtlDamageInfo record(Self(), E::DmgNormal);
    // Writes the outcome of the dodge roll straight into the record's tag bits, so it must come
    // before IsMiss is read and before the record goes to ApplyDamage.
    CalcDge(inSource, target, record.tagBits, All);
    record.SetIsCounter(counter);
    if (SkillType() == EBtlSkillType::SysChain) {
        // A chain attack carries the battle's current chain state in its record, so that whoever
        // receives the record can tell which link of the chain this blow is and whether it is the
        // last.
        if (const BattleState* battle = BattleOf(inSource, target)) {
            record.chainList = battle->chainList;
            record.chainSource = battle->chainSource;
            record.chainNum = battle->chainCur;
            record.SetIsChainLast(battle->chainLast);
        }
    }
    const bool isHit = !record.IsMiss();
    // Called for a miss too, with the miss in the record's tags. The last -1 stands where the
    // fixed damages pass a ready amount, so this blow brings none.
    ApplyDamage(inSource, target, -1, Self(), record, -1);
    ExecCounterExtraSkillEffect(inSource, selectedTargets1, isHit, counter, extraSkillEffect, extraForceValue);
    return isHit;
}

void BtlSkillNx::ResolveSystemAttack(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter,
                                     const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    const bool isLogged = TermsOf(inSource).IsPvE();
    if (isLogged)
        StartActionLog(inSource);
    // Both lists are fetched before the first blow. Group 0 is whom the attack strikes, group 1 is
    // whom a counter's extra row reaches.
    const Objects group0 = SelectedTargets(inEventArgs, 0);
    const Objects group1 = SelectedTargets(inEventArgs, 1);
    if (isLogged && !group0.empty())
        LogTargets(group0, true);
    // Looks for the first entry that is a unit and strikes only that one: other entries are
    // reported and skipped, and the break at the end of the body stops after the first real
    // target.
    for (const auto& entry : group0) {
        auto* target = AsUnit(entry.Get());
        if (!target) {
            Log::Error("BtlSkillNx.HandleEvent:invalid normal atk");
            continue;
        }
        SystemAttackOnce(inSource, target, counter, group1, extraSkillEffect, extraForceValue);
        if (auto* attacker = AsUnit(inSource)) {
            // The sum is read after the first blow, so tokens gained or lost through that blow
            // already count. The outcome of the first blow is not asked for: a miss does not
            // prevent the extra hits.
            if (const int second = SumOfTokenParams(*attacker, SecondHitTokens);
                second >= 0 && BattleUtil::CheckExec(second))
                SystemAttackOnce(inSource, target, counter, group1, extraSkillEffect, extraForceValue);
            // Rolled independently of the second hit, so the third can come without it. With
            // DoubleAttack at 30 and TripleAttack at 20, CheckExec gets 50 for the second hit and
            // 20 for this one.
            if (const int third = SumOfTokenParams(*attacker, ThirdHitTokens);
                third >= 0 && BattleUtil::CheckExec(third))
                SystemAttackOnce(inSource, target, counter, group1, extraSkillEffect, extraForceValue);
        }
        break;
    }
    if (isLogged && !group0.empty())
        LogTargets(group0, false);
    if (isLogged)
        RecordActionLog(inSource);
}

void BtlSkillNx::ResolveGroups(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter,
                               const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    const bool isLogged = TermsOf(inSource).IsPvE();
    if (isLogged)
        StartActionLog(inSource);
    // A skill whose row gives 0 hits still strikes once.
    const int hitCount = std::max<int>(data->HitNum(), 1);
    // Set by the first hit of group 0 that is not dodged and never cleared, so one landed hit out
    // of three is enough to let group 1 run.
    bool isAnyHit = false;
    for (int group = 0; group < MASTER_DATA_SKILL::SKILL_EFFECT_NORMAL_NUM; ++group) {
        Objects targets = SelectedTargets(inEventArgs, group);
        // A passive may fire from an event that selected nobody. It then finds its own targets,
        // with the first selectable object as the centre of the range, or null when there is none.
        if (targets.empty() && IsPassive()) {
            Objects selectable;
            GetSelectableTargets(group, inSource, selectable);
            GetRangeTargets(group, inSource, selectable.empty() ? nullptr : selectable.front().Get(), targets);
        }
        // A group without a duration of its own gets the default one instead of being skipped.
        const auto duration = data->GetEffectDuration(group).value_or(SkillEffectDuration{});
        // Group 1 depends on group 0 landing. When group 0 had no targets or all its hits were
        // dodged, the loop ends here, before group 1's party effects as well.
        if (group == 1 && !isAnyHit)
            break;
        // Stands before the check for empty targets on purpose of order: party effects need no
        // target, so group 0 applies them even when nobody can be hit.
        _applyEffects_Party(group, inSource, nullptr, duration.kind, duration.value, extraSkillEffect, extraForceValue);
        if (targets.empty())
            continue;
        const int checkFlags = _getCheckDgeFlag(group);
        Objects hits;
        // Only group 0 spreads the skill's hit count over its targets, and a target may appear
        // more than once in the result. Group 1 applies once to each selected target.
        if (group == 0)
            _getHitTargets(&hits, inSource, group, targets, data->HitPrm(), hitCount);
        else
            hits = targets;
        if (group == 0 && isLogged)
            LogTargets(Distinct(hits), true);
        for (const auto& hit : hits) {
            BtlDamageFlag tags;
            // The dodge is rolled anew for each hit, so the same target can dodge one and take the
            // next. Objects that are no units get no roll.
            if (AsUnit(hit.Get()))
                CalcDge(inSource, hit.Get(), tags, checkFlags);
            tags.SetIsCounter(counter);
            if (group == 0 && !tags.IsMiss())
                isAnyHit = true;
            _applyEffects(group, inSource, hit.Get(), duration.kind, duration.value, tags, extraSkillEffect,
                          extraForceValue);
        }
        if (group == 0 && isLogged)
            LogTargets(Distinct(hits), false);
    }
    if (isLogged)
        RecordActionLog(inSource);
}

// Applies a whole effect row to one hit. The durations come from the caller, while the strength of
// each type is looked up later in _effectForce.
void BtlSkillNx::_applyEffects(int indexEff, BattleObject* source, BattleObject* target,
                               EBtlSklTokenDuration durationType, int durationValue, BtlDamageFlag dmgflg,
                               const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    // A dodged hit drops the whole row, tokens and heals included. ApplyDamage is still called
    // once with the miss flags, in place of all the effects.
    if (dmgflg.IsMiss()) {
        BtlDamageInfo record(Self(), E::DmgNormal, dmgflg.Value());
        ApplyDamage(source, target, -1, Self(), record, -1);
        return;
    }
    // Tries every type value of each range, both ends included, though a row holds few of them;
    // the rest come back with force 0 and are dropped in _applyEffect. The order of the ranges
    // therefore decides what happens first, not the order of the effects within the row.
    for (const auto& [first, last] : ResolutionRanges)
        for (int value = first; value <= last; ++value)
            _applyEffect(indexEff, static_cast<E>(value), source, target, durationType, durationValue,
                         dmgflg.IsCounter(), extraSkillEffect, extraForceValue);
}

int BtlSkillNx::_getForceValue(BattleObject* /*source*/, int inIndexEffect, EBtlEffectType inEffectType) const
{
    if (inEffectType == E::Invalid)
        return 0;
    int force = data->GetForceValueByEffect(categoryLevel, inIndexEffect, inEffectType, limitBreaks);
    // Leverage strengthens only a force that is already above 0, so it cannot bring an absent
    // effect to life. With a boost of 4 in all, a force of 10 becomes 14 and one of 48 becomes 50,
    // not 52. LineChange and SupLeverage keep their table value.
    if (force > 0 && inEffectType != E::LineChange && inEffectType != E::SupLeverage && leverageAlpha > 0)
        force = std::min(force + BtlConst::LeverageBeta() * leverageAlpha, ForceMax);
    return force;
}

namespace {

bool IsOneOf(E type, std::initializer_list<E> types)
{
    return std::ranges::find(types, type) != types.end();
}

// The handlers that grant a token as they are (no unit needed to try).
bool IsPlainToken(E type)
{
    // The numeric ranges refer to values of the effect enum, so renumbering the enum would
    // silently send types to another handler. The same holds for the ranges of the other
    // predicates below.
    return IsOneOf(type, {E::RegenValue, E::Blessing, E::BerserkDebuff, E::BlkAddOhgGauge, E::Collapse,
                          E::RegenValue_Psv, E::Blessing_Psv, E::CompoPas_Weakness}) ||
           IsIn(type, {{406, 416}, {424, 429}, {431, 452}, {470, 475}, {1400, 1413}});
}

bool IsRemoval(E type)
{
    return IsOneOf(type, {E::RmAllDebuff, E::RmBerserk, E::RmAllBuff, E::RmDATA}) ||
           IsIn(type, {{105, 111}, {125, 127}, {129, 130}, {132, 133}, {454, 463}, {465, 466}});
}

bool IsUnitToken(E type)
{
    // The gaps matter: a type such as 216, 232 or 711 is no unit token and does nothing unless
    // another branch of _applyEffect claims it.
    return IsIn(type, {{200, 215},
                       {217, 231},
                       {234, 241},
                       {247, 257},
                       {259, 260},
                       {263, 269},
                       {271, 297},
                       {702, 710},
                       {712, 716},
                       {801, 803},
                       {1200, 1227}}) ||
           type == E::CompoPas_ImperialWrath;
}

bool IsHealEffect(E type)
{
    return IsOneOf(type, {E::HealValue, E::HealRate, E::Resurrec});
}

bool IsDamageEffect(E type)
{
    return IsOneOf(type, {E::DmgOhg_Single, E::DmgOhg_Range, E::DmgFix, E::DmgNormal, E::DmgNowHPPer, E::DmgMaxHPPer});
}

bool IsLifeRise(E type)
{
    // Only consulted in ApplyUnitToken, so a type listed here has its effect only if IsUnitToken
    // accepts it too.
    return IsOneOf(type, {E::LifeUp, E::DISUSE_260_LifeUp_Rate, E::LifePerUp, E::AllPerUp});
}

} // namespace

// The strength of one effect type on one target, 0 when it does not apply: an extra row without the type, or a
// condition the target fails.
int BtlSkillNx::_effectForce(int index, EBtlEffectType effType, BattleObject* source, BattleObject* target,
                             const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    // Needed because extraForceValue is added below: without this check, a type the row does not
    // hold could end up with a force made of the increment alone.
    if (extraSkillEffect && extraSkillEffect->GetEffectIndex(effType) < 0)
        return 0;
    // A given extra row takes the place of the skill's own row entirely, for the condition as well
    // as the force; `index` is then not used.
    const EBtlEffCond condition =
        extraSkillEffect ? extraSkillEffect->GetCond(effType) : data->GetForceCondl(index, effType);
    if (!_checkUseCond(condition, source, target))
        return 0;
    // The extra row skips _getForceValue and with it leverage and its cap. A row force of 12 with
    // an increment of 3 gives 15.
    return extraSkillEffect ? extraSkillEffect->GetForceValueByEffect(effType) + extraForceValue
                            : _getForceValue(source, index, effType);
}

// The handler by effect type, as the effect families group them.
void BtlSkillNx::_applyEffect(int index, EBtlEffectType effType, BattleObject* source, BattleObject* target,
                              EBtlSklTokenDuration durationType, int durationValue, bool counter,
                              const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    const int force = _effectForce(index, effType, source, target, extraSkillEffect, extraForceValue);
    // Most calls from _applyEffects end here. Only 0 means no effect; a negative force would go on
    // to its handler.
    if (force == 0)
        return;

    // Null when the target is no unit, for instance a support card. Branches that need a unit test
    // it themselves, while token grants and removals work on the plain target.
    BattleUnit* unit = AsUnit(target);
    // The first matching branch wins, so a type that fits two predicates goes to the earlier one.
    // A type that fits none is ignored without a message.
    if (IsPlainToken(effType)) {
        ApplyToken(source, target, effType, force, durationType, durationValue);
    } else if (IsHealEffect(effType)) {
        if (unit)
            ApplyHealEffect(effType, source, *unit, force, counter);
    } else if (IsRemoval(effType)) {
        _removeToken(source, target, effType, force);
    } else if (IsUnitToken(effType)) {
        if (unit)
            ApplyUnitToken(source, *unit, effType, force, durationType, durationValue);
    } else if (effType == E::LineChange) {
        if (unit)
            ApplyLineChange(source, unit, effType, force);
    } else if (IsOneOf(effType, {E::AddOhgGauge1, E::AddOhgGauge2, E::DecOhgGauge1, E::DecOhgGauge2})) {
        AddOhgGauge(source, unit, effType, 0);
    } else if (IsOneOf(effType, {E::ProlongInvlincible, E::ProlongLure, E::DISUSE_244_ProlongCounter, E::ProlongBerserk,
                                 E::ProlongDmgCut, E::ProlongOff})) {
        _prolongToken(source, target, effType, force);
    } else if (IsOneOf(effType, {E::RndBuff, E::RndStAli, E::RndDebuff})) {
        _applyRndEffect(source, target, effType, force, durationType, durationValue);
    } else if (IsDamageEffect(effType)) {
        if (unit)
            ApplyDamageEffect(effType, source, *unit, force, counter);
    } else if (IsIn(effType, {{400, 405}}) || IsOneOf(effType, {E::BlkCounter, E::Freeze, E::BadPoison})) {
        ApplyStAli(source, unit, effType, force, durationType, durationValue);
    } else if (effType == E::OhgGaugeChargeStop) {
        if (unit)
            ApplyOhgGaugeStop(source, *unit, effType, force, durationType, durationValue);
    } else if (effType == E::SupportUse) {
        if (unit)
            ApplySupportUse(source, target);
    } else if (IsOneOf(effType, {E::Counter2, E::Counter})) {
        if (unit)
            ApplyCounterToken(source, *unit, effType, force, durationType, durationValue);
    }
}

// A unit's token; one that raises her life heals her by the rise, and its event tells how much was healed.
void BtlSkillNx::ApplyUnitToken(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                                EBtlSklTokenDuration durationType, int durationValue)
{
    // Has to be read before the token is granted, since the rise is measured as the difference. If
    // Life goes from 1000 to 1200 through the token, the unit is healed by up to 200.
    const int lifeBefore = unit.Life();
    const auto event = ApplyToken(source, &unit, effType, force, durationType, durationValue);
    // No event means that the token was not granted, and then nothing is healed. A token that
    // leaves Life unchanged or lowers it brings no heal either.
    if (const int rise = unit.Life() - lifeBefore; event && IsLifeRise(effType) && rise > 0) {
        BtlDamageInfo record(Self(), E::HealValue);
        record.SetIsLifeUp(true);
        // The token's event is completed after its dispatch, as the healed amount is known only
        // now. When the heal yields no event, the slot keeps its earlier value.
        if (const auto heal = TakeHeal(unit, rise, source, record))
            event->values[HealedAmountValue] = heal->values[0];
    }
}

// The charge stop takes hold only when the unit's resistance roll fails; else the blocked charge is told.
void BtlSkillNx::ApplyOhgGaugeStop(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                                   EBtlSklTokenDuration durationType, int durationValue)
{
    const int resistance = unit.ResOhgStop();
    if (resistance >= 0 && !BattleUtil::CheckExec(resistance))
        ApplyToken(source, &unit, effType, force, durationType, durationValue);
    else if (BattleCourse* course = CourseOf(source, &unit))
        course->DispatchEvent_BlkStopOhgGauge(source, &unit, true, 0);
}

// A counter token; the skill's third effect row, when it has one, is what the counter then strikes with.
void BtlSkillNx::ApplyCounterToken(BattleObject* source, BattleUnit& unit, EBtlEffectType effType, int force,
                                   EBtlSklTokenDuration durationType, int durationValue)
{
    const auto event = ApplyToken(source, &unit, effType, force, durationType, durationValue);
    const auto extra = data->_getSkillEffect(2);
    // All three must hold: a granted token, a third row, and a first effect in it that is set.
    // Otherwise the unit keeps whatever extra row it had before.
    if (event && extra && extra->GetEffectType(0) != E::Invalid) {
        unit.extraSkillEffect = extra;
        // Worked out now from the level and limit breaks of the skill that grants the counter, and
        // stored on the unit, since the counter strikes later through another skill. It comes back
        // as extraForceValue.
        unit.extraAddForceValue = MASTER_DATA_SKILL::GetIncForceValueByLevel(SkillType(), categoryLevel, limitBreaks);
    }
}

// A heal of a fixed amount, or of a share of her life, or a revival.
void BtlSkillNx::ApplyHealEffect(EBtlEffectType effType, BattleObject* source, BattleUnit& unit, int force,
                                 bool counter)
{
    switch (effType) {
    case E::HealValue: {
        BtlDamageInfo record(Self(), E::HealValue);
        record.SetIsCounter(counter);
        TakeHeal(unit, CalcHealValue(source, &unit, force), source, record);
        break;
    }
    case E::HealRate: {
        BtlDamageInfo record(Self(), E::HealRate);
        TakeHeal(unit, CalcHealRate(source, &unit, force), source, record);
        break;
    }
    case E::Resurrec: {
        // Here the force is a key into the parameter table, not a percentage itself. The one
        // parameter fills both percentage arguments of the revival.
        const int percent = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(E::Resurrec, force, 1);
        ApplyRessurec(source, &unit, percent, percent, 0);
        break;
    }
    default:
        break;
    }
}

// The blows a skill deals itself; the attack and special-art damages need a unit to strike.
void BtlSkillNx::ApplyDamageEffect(EBtlEffectType effType, BattleObject* source, BattleUnit& unit, int force,
                                   bool counter)
{
    // Fixed and life-share damages are left out, so a source that is no unit, such as a support
    // card, can still deal those.
    const bool isStruck = IsOneOf(effType, {E::DmgOhg_Single, E::DmgOhg_Range, E::DmgNormal});
    if (isStruck && !AsUnit(source))
        return;
    BtlDamageInfo record(Self(), effType);
    record.SetIsCounter(counter);
    switch (effType) {
    case E::DmgOhg_Single:
    case E::DmgOhg_Range:
        ApplyDamage(source, &unit, force, Self(), record, -1);
        break;
    case E::DmgFix:
        // The last argument carries a finished amount, while the other blows pass -1 there and
        // leave the amount to ApplyDamage.
        ApplyDamage(source, &unit, force, Self(), record, CalcFixDamage(force));
        break;
    case E::DmgNormal:
        // The force only had to differ from 0 to get this far; the plain attack passes -1 in its
        // place, just like SystemAttackOnce.
        ApplyDamage(source, &unit, -1, Self(), record, -1);
        break;
    case E::DmgNowHPPer:
        // Worked out anew for each hit from the unit as it stands at that moment.
        ApplyDamage(source, &unit, force, Self(), record, CalcFixDamage_ofNowHP(force, &unit));
        break;
    case E::DmgMaxHPPer:
        ApplyDamage(source, &unit, force, Self(), record, CalcFixDamage_ofMaxHP(force, &unit));
        break;
    default:
        break;
    }
}

void BtlSkillNx::_applyEffects_Party(int indexEff, BattleObject* source, BattleObject* /*target*/,
                                     EBtlSklTokenDuration /*durationType*/, int /*durationValue*/,
                                     const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    // The effects go to the source's own party, whomever the group targets. Without a source the
    // party is null and _applyEffect_Party returns at once.
    const auto party = source ? source->Party() : nullptr;
    for (const E type : PartyEffectOrder) {
        if (extraSkillEffect && extraSkillEffect->GetEffectIndex(type) < 0)
            continue;
        const EBtlEffCond condition =
            extraSkillEffect ? extraSkillEffect->GetCond(type) : data->GetForceCondl(indexEff, type);
        // Checked with a null target, since no single target exists here; only the source can be
        // judged.
        if (!_checkUseCond(condition, source, nullptr))
            continue;
        // Mirrors the lookup in _effectForce: either the extra row plus its increment, or the
        // skill's own row with leverage.
        const int force = extraSkillEffect ? extraSkillEffect->GetForceValueByEffect(type) + extraForceValue
                                           : _getForceValue(source, indexEff, type);
        if (force != 0)
            _applyEffect_Party(indexEff, type, source, party, force);
    }
}

void BtlSkillNx::_applyEffect_Party(int /*index*/, EBtlEffectType effType, BattleObject* source,
                                    const std::shared_ptr<BattleParty>& targetParty, int forceValue)
{
    if (!targetParty)
        return;
    BattleState* battle = targetParty->Battle();
    // The party's own battle comes first; the source only serves to find a course when the party
    // is in no battle.
    BattleCourse* course = battle ? battle->Course() : CourseOf(source);
    auto partyEvent = [&](int value) {
        if (!course)
            return;
        if (const auto event =
                course->DispatchEvent_PartyEffect(source, targetParty, BtlEventType::PartyEffect, true)) {
            event->effType = effType;
            event->values[0] = value;
        }
    };
    // The change of support points is owed to the gauge of the side the source fights on, where its notice shows it.
    auto supportPoints = [&](int value) {
        // The source's party pays when it has one, and targetParty is only the fallback.
        const auto payer = source && source->Party() ? source->Party() : targetParty;
        // The debt is entered before the event goes out, so the two keep this order. SPDown passes
        // a negative amount: a parameter of 3 arrives as -3.
        payer->OweSupportPoints(value);
        partyEvent(value);
    };
    // Null when the source is no support card; the two shuffles receive it either way.
    const BattleObject* card = dynamic_cast<BattleSupport*>(source);
    switch (effType) {
    case E::SPUp:
        supportPoints(MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(effType, forceValue, 0));
        break;
    case E::SPDown:
        supportPoints(-MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(effType, forceValue, 0));
        break;
    case E::SupShuffleReturn:
        targetParty->ShuffleReturnSupport(card);
        partyEvent(0);
        break;
    case E::SupReshuffle:
        targetParty->ReshuffleSupport(card);
        partyEvent(0);
        break;
    case E::SupCostDown:
        // Reductions do not add up, the larger one stays. With 2 pending, a new 1 changes nothing
        // and a new 3 replaces it. After SupCostZero, an ordinary reduction cannot bring the value
        // down again.
        if (const int cost = MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(effType, forceValue, 0);
            cost >= targetParty->CostDownNxt())
            targetParty->SetCostDownNxt(cost);
        break;
    case E::SupCostZero:
        targetParty->SetCostDownNxt(CostReductionAll);
        break;
    default:
        break;
    }
}

// Applies a counter's extra row after a blow that landed. It is called once per blow, so a counter
// with extra hits can apply the row several times.
void BtlSkillNx::ExecCounterExtraSkillEffect(BattleObject* inSource, const Objects& selectedTargets1, bool hit,
                                             bool counter, const MASTER_DATA_SKILL_EFFECT* extraSkillEffect,
                                             int extraForceValue)
{
    if (!extraSkillEffect || !hit)
        return;
    const SkillEffectDuration duration{extraSkillEffect->Keep(), extraSkillEffect->Turn()};
    // Index -1 names no row of the skill. That works because, with an extra row given, conditions
    // and forces are read from that row and the index is not looked up. Party effects again come
    // before the check for targets.
    _applyEffects_Party(-1, inSource, nullptr, duration.kind, duration.value, extraSkillEffect, extraForceValue);
    if (selectedTargets1.empty())
        return;
    const int checkFlags = _getCheckDgeFlag(0);
    Objects hits;
    // A hit count of 1, whatever the skill's own number of hits is, since the repetition already
    // lies in the blows.
    _getHitTargets(&hits, inSource, -1, selectedTargets1, data->HitPrm(), 1);
    for (const auto& target : hits) {
        BtlDamageFlag tags;
        // Each target rolls its own dodge here, so the extra row can miss although the blow before
        // it landed. The check flags are those of group 0.
        if (AsUnit(target.Get()))
            CalcDge(inSource, target.Get(), tags, checkFlags);
        tags.SetIsCounter(counter);
        _applyEffects(-1, inSource, target.Get(), duration.kind, duration.value, tags, extraSkillEffect,
                      extraForceValue);
    }
}

} // namespace VQX::Battle
