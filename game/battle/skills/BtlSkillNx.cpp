/*
 * Decides whether a battle event makes a skill run, and keeps the counters and flags that this
 * decision depends on. An event enters through HandleEvent, passes _checkExec, and only then
 * reaches one of the two resolvers. Some conditions fire at once on a step event, while reactive
 * ones merely raise isStandbyPassive and run on a later event. Run limits and chance are tested in
 * _checkExecPassive, which both routes share. The state belongs to the instance, so one skill's
 * runs and failed draws affect only its own later decisions.
 */
#include "game/battle/skills/BtlSkillNx.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include "game/battle/handover/BattleActionLog.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"

#include <algorithm>
#include <optional>

namespace VQX::Battle {
namespace {

using Cond = EBtlNxExecCondition;
using Event = BtlEventType;
using Tag = EBtlDamageTagBit;

// The index of the extra innate skill that an unopened limit break keeps locked.
constexpr int LockedJingiSkillIndex = 3;

// The prefixes are all nine characters long and distinct, so at most one can match and the order
// of the rows has no effect. Several prefixes may map to one type, as the three for Jingi do.
constexpr std::pair<std::string_view, EBtlSkillType> SkillIdPrefixes[] = {
    {"SKL_ACT01", EBtlSkillType::OhgiAl}, {"SKL_ACT02", EBtlSkillType::Support}, {"SKL_ACT10", EBtlSkillType::OhgiEn},
    {"SKL_PAS50", EBtlSkillType::Leader}, {"SKL_PAS52", EBtlSkillType::Jingi},   {"SKL_PAS53", EBtlSkillType::Sword},
    {"SKL_PAS60", EBtlSkillType::Jingi},  {"SKL_PAS10", EBtlSkillType::Jingi},
};
// Only a quick way out: an id of seven or eight characters passes this test but matches no prefix,
// so it still ends as Invalid.
constexpr std::size_t ShortestSkillId = 7;

bool IsSkillEvent(const BtlEventArgs* args, Event type)
{
    // Both the event type and the class are checked, so AsSkillEvent on the same arguments can't
    // give null once this has returned true. The trigger tests below dereference it on that
    // ground.
    return args && args->eventType == type && dynamic_cast<const BtlEventArgs_Skill*>(args);
}

const BtlEventArgs_Skill* AsSkillEvent(const BtlEventArgs* args)
{
    return dynamic_cast<const BtlEventArgs_Skill*>(args);
}

bool TagOf(const BtlEventArgs_Skill& args, Tag tag)
{
    return args.tagBits.TstTag(tag);
}

// Whether the owner is the unit the event is about: `isTarget` the one it happened to, else the one that caused it.
bool IsAbout(const BtlEventArgs_Units& args, const BattleObject* owner, bool isTarget)
{
    // Compares identity, not equality: the same object must be referenced.
    return (isTarget ? args.target.Get() : args.source.Get()) == owner;
}

// A hit that the owner received.
bool IsDamageReceivedBy(const BtlEventArgs* args, const BattleObject* owner)
{
    const auto* skill = IsSkillEvent(args, Event::UnitPostDamage) ? AsSkillEvent(args) : nullptr;
    return skill && IsAbout(*skill, owner, true);
}

// A normal-damage hit that the owner dealt and that landed.
bool IsNormalHitDealtBy(const BtlEventArgs* args, const BattleObject* owner)
{
    const auto* skill = IsSkillEvent(args, Event::UnitPostDamage) ? AsSkillEvent(args) : nullptr;
    return skill && IsAbout(*skill, owner, false) && !TagOf(*skill, Tag::Miss) &&
           skill->effType == EBtlEffectType::DmgNormal;
}

bool IsNearDeath(int hp, BattleUnit& owner)
{
    return BattleUtil::IsNearDeath(hp, owner.Life(), false);
}

bool IsKillShared(const BtlEventArgs_Skill& args, const BattleObject* owner)
{
    // A kill belongs to the unit that caused it, to the source of the chain and to each member of
    // the chain, so one kill can trigger skills of several units.
    const bool isPartOfIt =
        IsAbout(args, owner, false) || args.chainSource.Get() == owner ||
        std::ranges::any_of(args.chainList, [owner](const Ref<BattleUnit>& member) { return member.Get() == owner; });
    // The tag test leaves out kills whose event carries neither of these two damage tags, even for
    // the unit that caused them.
    return isPartOfIt && (TagOf(args, Tag::OhgDamage) || TagOf(args, Tag::AtkDamage));
}

bool IsTokenCondition(Cond condition)
{
    // The two ranges depend on the declaration order of the enumerators. A condition inserted
    // between their ends joins the group and will be matched against TokenBegin events.
    const int value = static_cast<int>(condition);
    return (value >= static_cast<int>(Cond::Poison) && value <= static_cast<int>(Cond::BadPoison)) ||
           (value >= static_cast<int>(Cond::OffUp) && value <= static_cast<int>(Cond::LsUp)) ||
           condition == Cond::BerserkBuff;
}

bool IsOnSameSide(const BattleObject* a, const BattleObject* b)
{
    return a && b && a->IsClientTeam() == b->IsClientTeam();
}

} // namespace

// The accessors dereference data without a check, so they rely on the null test made here. The
// instance must also be owned by a shared_ptr, because Self() calls shared_from_this.
std::shared_ptr<BtlSkillNx> BtlSkillNx::NewInstance(int /*ctrlNo*/, std::shared_ptr<MASTER_DATA_SKILL> skillMasterData,
                                                    int categoryLevel, const LimitBreakList& inLimitBreaks)
{
    if (!skillMasterData || categoryLevel == 0 || skillMasterData->SkillMasterID().empty())
        return nullptr;
    auto skill = std::make_shared<BtlSkillNx>();
    skill->data = std::move(skillMasterData);
    skill->categoryLevel = categoryLevel;
    skill->limitBreaks = inLimitBreaks;
    skill->actionLog = std::make_shared<ActionLog>();
    return skill;
}

EBtlSkillType BtlSkillNx::GetSkillTypeFromSkillMasterID(std::string_view id)
{
    if (id.size() < ShortestSkillId)
        return EBtlSkillType::Invalid;
    for (const auto& [prefix, type] : SkillIdPrefixes)
        if (id.starts_with(prefix))
            return type;
    return EBtlSkillType::Invalid;
}

int BtlSkillNx::CalcLeverageAlpha(int inRemainGauge)
{
    // The fallback keeps a zero constant from causing a division by zero. The division drops the
    // remainder: with a denominator of 20, a gauge of 59 gives 2, which is then clamped to the
    // allowed range.
    const int denominator = BtlConst::LeverageDenom != 0 ? BtlConst::LeverageDenom : 20;
    return std::clamp(inRemainGauge / denominator, BtlConst::LeverageAlphaMin, BtlConst::LeverageAlphaMax);
}

std::string BtlSkillNx::SkillMasterID() const
{
    return data->SkillMasterID();
}

GameDefine::EAttributeType BtlSkillNx::Attribute() const
{
    return data->Attribute();
}

EBtlSkillType BtlSkillNx::SkillType() const
{
    return data->SkillType();
}

int BtlSkillNx::UseGauge() const
{
    return data->GetUseGauge(categoryLevel);
}

bool BtlSkillNx::IsPassive() const
{
    // Besides describing the skill, this matters to other skills: IsReactiveTrigger ignores tokens
    // that come from a passive one.
    const EBtlSkillType type = SkillType();
    return type == EBtlSkillType::Leader || type == EBtlSkillType::Jingi || type == EBtlSkillType::Sword;
}

bool BtlSkillNx::_isUseSystemParam() const
{
    const EBtlSkillType type = SkillType();
    return type == EBtlSkillType::SysAttack || type == EBtlSkillType::SysChain;
}

SkillExecParam BtlSkillNx::GetExecParam() const
{
    return data->GetExecParam();
}

bool BtlSkillNx::PullStandyByPassive()
{
    // Reads and clears the flag in one step, so one standby pays for one execution at most.
    return std::exchange(isStandbyPassive, false);
}

SkillOutcome BtlSkillNx::Resolve(BtlEventArgs* activation, BattleObject* source, bool counter,
                                 const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    // The skill has to be handled before the events are taken, or its own would be missing from
    // the outcome. The events are taken even when the result is NoExec, and stay empty when the
    // source has no battle.
    SkillOutcome outcome{.result = HandleEvent(activation, source, counter, extraSkillEffect, extraForceValue)};
    if (BattleState* battle = BattleOf(source))
        outcome.events = battle->TakeEvents();
    return outcome;
}

EBtlRetHandleEvent BtlSkillNx::HandleEvent(BtlEventArgs* inEventArgs, BattleObject* inSource, bool counter,
                                           const MASTER_DATA_SKILL_EFFECT* extraSkillEffect, int extraForceValue)
{
    // This is more than a query: it can raise or clear the standby flag, draw the chance and count
    // the run. Call it once for each event, since a second call could give another answer.
    if (!_checkExec(inEventArgs, inSource))
        return EBtlRetHandleEvent::NoExec;
    if (_isUseSystemParam())
        ResolveSystemAttack(inEventArgs, inSource, counter, extraSkillEffect, extraForceValue);
    else
        ResolveGroups(inEventArgs, inSource, counter, extraSkillEffect, extraForceValue);
    return EBtlRetHandleEvent::Ok;
}

void BtlSkillNx::CountExecution()
{
    // The three counters rise together, but each serves a different limit in _checkExecPassive.
    // ClearExecCountWave resets only the wave counter, which lets a PerWave skill run again while
    // the other two limits hold.
    ++execCount_All;
    ++execCount_Wave;
    ++excuteBattleBegin;
}

// The activate outcome on Activate; the standby outcome on the skill's reactive trigger.
bool BtlSkillNx::PassStandbyOrActivate(BtlEventArgs* inEventArgs, bool isStandbyTrigger, const SkillExecParam& param)
{
    if (inEventArgs && inEventArgs->eventType == Event::Activate) {
        // The limits and the chance were already tested when the flag was raised, so they are not
        // tested again here.
        if (!PullStandyByPassive())
            return false;
        CountExecution();
        return true;
    }
    // While the skill is already standing by, further triggers are ignored. Without the guard, a
    // new failed draw could cancel the standby, and an accumulating chance would keep growing.
    if (isStandbyTrigger && !isStandbyPassive)
        isStandbyPassive = _checkExecPassive(true, param);
    // A trigger only arms the skill, so the caller sees NoExec for this event and the effects
    // wait.
    return false;
}

// Tests the event without changing the skill's state, which lets CheckStepTrigger call it for
// Deading before _checkExec calls it again.
bool BtlSkillNx::IsReactiveTrigger(BtlEventArgs* args, BattleObject* owner, const SkillExecParam& param)
{
    auto* unit = AsUnit(owner);
    switch (param.condition) {
    case Cond::RecieveDamage: {
        const auto* skill = IsDamageReceivedBy(args, owner) ? AsSkillEvent(args) : nullptr;
        // A missed hit and a hit tagged Dot both raise the same damage event, so they are filtered
        // out by tag.
        return skill && !TagOf(*skill, Tag::Miss) && !TagOf(*skill, Tag::Dot);
    }
    case Cond::TakeDamage:
        return IsNormalHitDealtBy(args, owner);
    case Cond::TakeCritical:
        return IsNormalHitDealtBy(args, owner) && TagOf(*AsSkillEvent(args), Tag::Crit);
    case Cond::TakeDamage_ChainLastMember:
        return IsNormalHitDealtBy(args, owner) && TagOf(*AsSkillEvent(args), Tag::ChainLast);
    case Cond::RecieveCritical:
        return IsDamageReceivedBy(args, owner) && TagOf(*AsSkillEvent(args), Tag::Crit);
    case Cond::Dodge:
        return IsDamageReceivedBy(args, owner) && TagOf(*AsSkillEvent(args), Tag::Miss);
    case Cond::RecieveDamageAndNearDeath: {
        if (!unit || !IsDamageReceivedBy(args, owner))
            return false;
        const auto* skill = AsSkillEvent(args);
        // Fires on the crossing only: the hit must take the owner from above the threshold into
        // near death. Further hits while she is already there don't trigger again.
        return IsNearDeath(skill->NextHp(), *unit) && !IsNearDeath(skill->PrevHp(), *unit);
    }
    case Cond::Killing:
        return unit && IsSkillEvent(args, Event::UnitKill) && IsKillShared(*AsSkillEvent(args), owner);
    case Cond::Deading:
        return unit && IsSkillEvent(args, Event::UnitKill) && IsAbout(*AsSkillEvent(args), owner, true);
    case Cond::LineChange: {
        const auto* line = dynamic_cast<const BtlEventArgs_ChangeLine*>(args);
        return unit && line && args->eventType == Event::UnitChangeLine && IsAbout(*line, owner, true);
    }
    case Cond::SupportUse: {
        const auto* use = dynamic_cast<const BtlEventArgs_SupportUse*>(args);
        // The user of the support needn't be the owner; anyone on the same side counts.
        return unit && use && args->eventType == Event::SupportUse && IsOnSameSide(use->source.Get(), owner);
    }
    case Cond::OhgAdd:
    case Cond::OhgDec: {
        const auto* gauge = dynamic_cast<const BtlEventArgs_AddOhgGauge*>(args);
        if (!unit || !gauge || args->eventType != Event::UnitAddOhgGauge || !IsAbout(*gauge, owner, true))
            return false;
        // A change of 0 satisfies neither condition: 1 or more is a gain, and anything below 0 is
        // a loss.
        return param.condition == Cond::OhgAdd ? gauge->values[0] >= 1 : gauge->values[0] < 0;
    }
    default:
        break;
    }
    if (IsTokenCondition(param.condition)) {
        const auto* token = dynamic_cast<const BtlEventArgs_Token*>(args);
        // A token without a skill counts, and so does one from a non-passive skill, but a passive
        // skill's token is ignored. The token must also have landed on the owner.
        return token && args->eventType == Event::TokenBegin && IsAbout(*token, owner, true) &&
               (!token->skill || !token->skill->IsPassive()) &&
               BattleDefine::CheckExecCond(BattleOf(owner), param.condition, token->TrigerEffectType());
    }
    return false;
}

// PassiveCondition: the comparison decides the standby flag; a step event runs the skill whatever the chance gave.
bool BtlSkillNx::CheckPassiveCondition(BtlEventArgs* args, BattleUnit* owner, const SkillExecParam& param)
{
    if (!args)
        return false;
    int now = 0;
    int max = 0;
    switch (param.comparisonTarget) {
    case EBtalSkillComparisonTarget::HP:
        now = owner->NowHp();
        max = owner->Life();
        break;
    case EBtalSkillComparisonTarget::SpecialGauge:
        now = owner->Status().NowGauge();
        max = owner->Status().MaxGauge();
        break;
    case EBtalSkillComparisonTarget::None:
        Log::Error("BtlSkillNx: a passive condition compares nothing");
        break;
    }
    // The flag is written only after the comparison holds, so an event that fails it leaves the
    // flag as it was.
    if (!BattleUtil::IsPassiveCondition(now, max, param.comparisonOperator, param.comparisonValue, false))
        return false;
    // The run limit also selects the step: PerBattleStart listens to the first passive step and
    // PerBattle to the second. With any other count, no step event matches.
    const bool isStep =
        (param.count == EBtlNxExecCount::PerBattleStart && args->eventType == Event::FirstPassiveStep) ||
        (param.count == EBtlNxExecCount::PerBattle && args->eventType == Event::SecondPassiveStep);
    isStandbyPassive = _checkExecPassive(isStep, param);
    if (args->eventType == Event::Activate)
        return PassStandbyOrActivate(args, false, param);
    if (!isStep)
        return false;
    CountExecution();
    return true;
}

bool BtlSkillNx::_checkExec(BtlEventArgs* inEventArgs, BattleObject* inSource)
{
    BattleUnit* owner = AsUnit(inSource);
    const Event type = inEventArgs ? inEventArgs->eventType : Event::Unknown;
    // The battle's own attacks skip bars, limits and chance, and run on each Activate without
    // being counted.
    if (_isUseSystemParam())
        return type == Event::Activate;

    const SkillExecParam param = GetExecParam();
    if (IsBarred(owner, param))
        return false;
    // The test is for a present value, not for true: a decided false ends the check here, and only
    // an empty result goes on to the reactive trigger.
    if (const std::optional<bool> decided = CheckStepTrigger(inEventArgs, inSource, owner, param))
        return *decided;
    // Relies on the enumerator order: conditions from this one onward need a unit as source. A new
    // condition must be placed on the right side of it.
    const bool needsUnit = param.condition >= Cond::RecieveDamageAndNearDeath;
    if (needsUnit && !owner)
        return false;
    return PassStandbyOrActivate(inEventArgs, IsReactiveTrigger(inEventArgs, inSource, param), param);
}

// A dead owner's skill waits for nothing but her death; the fourth innate skill gives way to its limit-broken form.
bool BtlSkillNx::IsBarred(BattleUnit* owner, const SkillExecParam& param)
{
    if (owner && owner->IsDead() && param.condition != Cond::Deading)
        return true;
    // The data pointers are tested from left to right before each is followed, so a unit without
    // user data is never barred by this rule.
    if (SkillType() == EBtlSkillType::Jingi && owner && owner->DataPtr() && owner->Data().UserData() &&
        owner->GetSkillIndex(this) == LockedJingiSkillIndex) {
        const auto& card = owner->Data().UserData()->readUserUnitCardData;
        if (card && card->LimitBreakJingiPlusOpend())
            return true;
    }
    return false;
}

// The conditions that a step event decides at once; none for those left to the reactive trigger.
std::optional<bool> BtlSkillNx::CheckStepTrigger(BtlEventArgs* inEventArgs, BattleObject* inSource, BattleUnit* owner,
                                                 const SkillExecParam& param)
{
    const Event type = inEventArgs ? inEventArgs->eventType : Event::Unknown;
    switch (param.condition) {
    case Cond::Default: {
        const EBtlSkillType skillType = SkillType();
        const bool isAct = skillType == EBtlSkillType::OhgiAl || skillType == EBtlSkillType::Support ||
                           skillType == EBtlSkillType::OhgiEn;
        // Always a decided answer, so a passive skill with the Default condition never runs.
        return isAct && type == Event::Activate;
    }
    case Cond::Wave1StartupStep:
        return PassImmediate(type == Event::StartWaveStep, param);
    case Cond::PerWaveTurn01FirstPassiveStep: {
        const BattleState* battle = BattleOf(owner, inSource);
        // The turn is tested first, so later turns neither draw the chance nor raise an
        // accumulating one.
        return battle && battle->waveTurnCount == 1 && PassImmediate(type == Event::FirstPassiveStep, param);
    }
    case Cond::SecondPassiveStep:
        return PassImmediate(type == Event::SecondPassiveStep, param);
    case Cond::PassiveCondition:
        return owner && CheckPassiveCondition(inEventArgs, owner, param);
    case Cond::ExecutedOhgi: {
        const auto* units = dynamic_cast<const BtlEventArgs_Units*>(inEventArgs);
        return owner && type == Event::PostExecuteOhgi && units && IsAbout(*units, inSource, false) &&
               PassImmediate(true, param);
    }
    // A gauge gain arms the skill through the reactive trigger, and the next first passive step
    // spends that standby and runs it. On other events the empty result lets the gain be noticed,
    // or an Activate use the standby.
    case Cond::OhgAdd:
        if (owner && type == Event::FirstPassiveStep) {
            if (!PullStandyByPassive())
                return false;
            CountExecution();
            return true;
        }
        return std::nullopt;
    case Cond::Deading:
        // The mark is set as soon as the owner's death is seen, before the limits and the chance
        // are tested, so it stays even if the skill then fails to arm.
        if (owner && IsReactiveTrigger(inEventArgs, inSource, param))
            owner->isAddToken = true;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A step trigger passes when its event matches and the chance test lets it, and then counts.
bool BtlSkillNx::PassImmediate(bool r, const SkillExecParam& param)
{
    // Counting comes only after a successful test, so a failed draw doesn't use up a once-only
    // limit.
    if (!_checkExecPassive(r, param))
        return false;
    CountExecution();
    return true;
}

bool BtlSkillNx::_checkExecPassive(bool r, const SkillExecParam& param)
{
    if (param.condition == Cond::Default)
        return r;
    // An event that doesn't match must leave before the draw, otherwise every unrelated event
    // would raise the accumulated chance.
    if (!r)
        return false;
    // Each limit allows a single run in its period. Other counts have no limit.
    switch (param.count) {
    case EBtlNxExecCount::PerWave:
        if (execCount_Wave != 0)
            return false;
        break;
    case EBtlNxExecCount::PerBattleStart:
        if (excuteBattleBegin != 0)
            return false;
        break;
    case EBtlNxExecCount::PerBattle:
        if (execCount_All != 0)
            return false;
        break;
    default:
        break;
    }
    int chance = param.chance;
    if (param.judge == EBtlNxExecJudge::Accum) {
        // Each failed draw adds the base chance to the next one. With a chance of 30 the draws use
        // 30, 60, 90 and then 100, where the clamp stops the growth.
        chance = std::clamp(chance + execPercent_Accum, 0, 100);
        execPercent_Accum = chance;
    }
    if (!BattleUtil::CheckExec(chance))
        return false;
    // A success starts the accumulation over, so in the same example the next draw is back at 30.
    execPercent_Accum = 0;
    return true;
}

} // namespace VQX::Battle
