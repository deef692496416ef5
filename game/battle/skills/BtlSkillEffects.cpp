// The effect handlers other than damage: tokens, ailments, heals and revival, removals, prolongs, random effects,
// line changes, support-use notices and special-move gauges; and what the turn end and the units ask of them.
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/battle/skills/BattleSkillParam.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/skills/SkillObjects.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAI.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"
#include "game/data/master/tables/SkillEffect.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>

namespace VQX::Battle {
namespace {

using E = EBtlEffectType;
using P = EBtlParamName;
using Event = BtlEventType;

// What a continue's revival sets in the revival flags, and what it adds to the special-move gauge.
constexpr int ContinueRevivalFlag = 1;
constexpr int ContinueRevivalGauge = 99;

// Turns a force, the level a skill effect is given at, into a number from the master table; `kind`
// picks which of the type's numbers is read.
int ForceParam(E type, int force, int kind)
{
    return MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(type, force, kind);
}

// A missing token reads as 0, so callers can add or subtract the result without first asking
// whether the unit holds one.
int TokenParam(const BattleUnit& unit, E type, int no)
{
    const auto token = unit.Status().GetTokenFromType(type);
    return token ? token->GetForceParam(no) : 0;
}

// A share in percent of a unit's HP, multiplied in 64 bits so that large HP cannot overflow.
int PercentOfHp(int percent, int hp)
{
    // The division drops the fraction: 7 percent of 250 is 1750 / 100, giving 17. A small share
    // can therefore come out as 0, and a caller that needs at least 1 has to clamp the result
    // itself.
    return static_cast<int>(static_cast<std::int64_t>(percent) * hp / 100);
}

// Shared way out for the token events of this code. A null token goes with the failed events. With
// no course there is nobody to notify and the result is null, even if the token has already been
// added to or lengthened on the unit.
std::shared_ptr<BtlEventArgs_Token> DispatchToken(std::shared_ptr<BtlEffectToken> token, BattleObject* source,
                                                  BattleUnit* target, Event type, E trigger,
                                                  std::shared_ptr<BtlSkillNx> skill, E srcType = E::Invalid)
{
    BattleCourse* course = CourseOf(source, target);
    if (!course)
        return nullptr;
    return course->DispatchEvent_Token(std::move(token), source, target, type, true, trigger, std::move(skill),
                                       srcType);
}

// An object that is not a unit counts as not dead, so a source of another kind is not held back by
// this test.
bool IsDeadUnit(const BattleObject* object)
{
    const auto* unit = AsUnit(object);
    return unit && unit->IsDead();
}

// The resistance of a unit to an ailment, or nullopt for a type it has none against.
std::optional<int> ResistanceTo(BattleUnit& unit, E type)
{
    switch (type) {
    case E::Poison:
        return unit.ResPoison();
    case E::Bleed:
        return unit.ResBleed();
    case E::BlkChn:
        return unit.ResBlkChn();
    case E::Paralysis:
        return unit.ResParalysis();
    case E::BlkOhg:
        return unit.ResBlkOhg();
    case E::Blind:
        return unit.ResBlind();
    case E::Freeze:
        return unit.ResFreeze();
    // A known type without a resistance value of its own. Returning 0 rather than nullopt keeps
    // CalcStAliPercent from logging it as unknown.
    case E::BlkCounter:
        return 0;
    default:
        return std::nullopt;
    }
}

// Damage over time from a held token: `amountOf` turns the token into the amount.
std::shared_ptr<BtlEventArgs_Units> OverTime(BattleUnit* unit, E type,
                                             const std::function<int(const BtlEffectToken&)>& amountOf)
{
    if (!unit)
        return nullptr;
    const auto token = unit->Status().GetTokenFromType(type);
    if (!token)
        return nullptr;
    // The damage is booked to the skill and source that gave the token, not to whatever is running
    // when the tick happens.
    BtlDamageInfo record(token->Skill(), type);
    // This mark is what makes CalcGutsHp and CalcExecCounter turn the hit away: damage over time
    // neither triggers Guts nor provokes a counter.
    record.SetIsDot(true);
    return TakeDamage(*unit, amountOf(*token), token->Source(), record);
}

// Gives the Men that may strengthen a parameter change. It is 0 for a source that is not a unit
// and for pairs of type and parameter that IsApplyMenChangeEffect rejects, so the Men term in the
// callers' sums then drops out.
int MenOf(const BattleObject* source, E type, P name)
{
    const auto* unit = AsUnit(source);
    if (!unit || !BattleDefine::IsApplyMenChangeEffect(type, name))
        return 0;
    return const_cast<BattleUnit*>(unit)->Men();
}

} // namespace

// Gives a token to a living unit. A null result means that nothing was announced, because of bad
// arguments, a dead giver, a token the status did not take or no course. A refusal by
// IsAppliableToken is announced instead, as TokenBegin_Failed.
std::shared_ptr<BtlEventArgs_Token> BtlSkillNx::ApplyToken(BattleObject* source, BattleObject* target,
                                                           EBtlEffectType effType, int forceValue,
                                                           EBtlSklTokenDuration durationType, int durationValue)
{
    auto* unit = AsUnit(target);
    // Forces count from 1, so 0 or less means there is no effect to give.
    if (!source || forceValue < 1 || !target) {
        Log::Error("BtlSkillNx.ApplyToken: nothing to give ({})", static_cast<int>(effType));
        return nullptr;
    }
    if (!unit || unit->IsDead()) {
        Log::Error("BtlSkillNx.ApplyToken: the target cannot hold it ({})", static_cast<int>(effType));
        return nullptr;
    }
    if (durationType == EBtlSklTokenDuration::None || durationValue == 0) {
        Log::Error("BtlSkillNx.ApplyToken: invalid duration ({})", static_cast<int>(effType));
        return nullptr;
    }
    // A dead giver hands out nothing unless its isAddToken is set. This is an ordinary case in
    // battle, so it ends without a log entry, unlike the checks above.
    if (auto* giver = AsUnit(source); giver && giver->IsDead() && !giver->isAddToken)
        return nullptr;
    // The refused type travels as the trigger, since there is no token to read it from. The
    // success event below carries the token and leaves the trigger Invalid.
    if (!unit->Status().IsAppliableToken(effType, forceValue))
        return DispatchToken(nullptr, source, unit, Event::TokenBegin_Failed, effType, Self());
    auto token = std::make_shared<BtlEffectToken>();
    token->Setup(source, unit, Self(), effType, forceValue, durationType, durationValue);
    // The token is stored before TokenBegin is sent, so whoever handles the event already finds it
    // on the unit.
    if (!unit->Status().AddEffectToken(token))
        return nullptr;
    return DispatchToken(token, source, unit, Event::TokenBegin, E::Invalid, Self());
}

// Rolls the ailment's chance first and only then goes through ApplyToken, which can still refuse.
// Both failures give TokenBegin_Failed, but the one for a lost roll carries no skill, while the
// one from ApplyToken carries this skill.
std::shared_ptr<BtlEventArgs_Token> BtlSkillNx::ApplyStAli(BattleObject* source, BattleUnit* targetUnit,
                                                           EBtlEffectType effType, int forceValue,
                                                           EBtlSklTokenDuration durationType, int durationValue)
{
    if (!targetUnit)
        return nullptr;
    if (BattleUtil::CheckExec(CalcStAliPercent(source, targetUnit, forceValue, effType)))
        return ApplyToken(source, targetUnit, effType, forceValue, durationType, durationValue);
    return DispatchToken(nullptr, source, targetUnit, Event::TokenBegin_Failed, effType, nullptr);
}

int BtlSkillNx::CalcStAliPercent(BattleObject* /*source*/, BattleUnit* targetUnit, int forceValue,
                                 EBtlEffectType inType)
{
    // Without a target the resistance is taken as 0, which leaves the plain chance of the force.
    std::optional<int> resistance = targetUnit ? ResistanceTo(*targetUnit, inType) : std::optional(0);
    if (!resistance) {
        Log::Warning("CalcStAliPercent:Unknow Type");
        resistance = 0;
    }
    // A negative resistance means immunity. It has to be handled before the clamp below, which
    // would otherwise raise the chance to StAliMin().
    if (*resistance < 0)
        return 0;
    // With a table chance of 60 and a resistance of 25 the result is 35, then held between
    // StAliMin() and StAliMax(). Even a resistance above the table chance thus leaves the minimum.
    return std::clamp(ForceParam(inType, forceValue, 0) - *resistance, BtlConst::StAliMin(), BtlConst::StAliMax());
}

// The table amount plus a share of the healer's Men: with HealValuePrm() at 30, a Men of 150 adds
// 45. A source that is not a unit heals by the table amount alone.
int BtlSkillNx::CalcHealValue(BattleObject* source, BattleUnit* /*targetUnit*/, int forceValue)
{
    auto* healer = AsUnit(source);
    const int men = healer ? healer->Men() : 0;
    return ForceParam(E::HealValue, forceValue, 0) + men * BtlConst::HealValuePrm() / 100;
}

int BtlSkillNx::CalcHealRate(BattleObject* source, BattleUnit* targetUnit, int forceValue)
{
    return CalcHealRateWithValue(source, targetUnit, ForceParam(E::HealRate, forceValue, 0));
}

// Works on a percentage that is already known, so that rate heals, which look theirs up by force,
// and revivals, which are handed one, round and clamp alike.
int BtlSkillNx::CalcHealRateWithValue(BattleObject* /*source*/, BattleUnit* targetUnit, int value)
{
    if (!targetUnit)
        return 0;
    const int life = targetUnit->Life();
    // The heal is at least 1, even at 0 percent: 5 percent of a Life() of 10 rounds to 0 and
    // becomes 1. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    return std::clamp(PercentOfHp(std::clamp(value, 0, 100), life), 1, std::max(life, 1));
}

// Revival is carried out as a heal whose record has the type Resurrec. As CalcHealRateWithValue
// returns at least 1 for a target, the heal is not empty even with a healPercent of 0.
void BtlSkillNx::ApplyRessurec(BattleObject* source, BattleUnit* target, int /*execPercent*/, int healPercent, int flg)
{
    if (!target)
        return;
    const int heal = CalcHealRateWithValue(source, target, healPercent);
    BtlDamageInfo record(Self(), E::Resurrec);
    // Tested as a bit, so other flags may be set beside it: a flg of 3 still counts as a continue.
    // The gauge is raised before the heal is applied.
    if ((flg & ContinueRevivalFlag) != 0) {
        record.SetIsContinueRessurec(true);
        target->AddOhgGauge(ContinueRevivalGauge);
    }
    TakeHeal(*target, heal, source, record);
}

// The force serves only as a switch here: from 1 upwards the removal runs, and its size changes
// nothing. A dead source removes nothing.
void BtlSkillNx::_removeToken(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue)
{
    auto* unit = AsUnit(target);
    if (!source || !unit || unit->IsDead() || forceValue < 1 || IsDeadUnit(source))
        return;
    unit->Status().RemoveEffectTokenBySkillEffect(effType, source);
}

// Maps each prolonging type to the token type it lengthens. The force only has to be positive; the
// added length is drawn at random in _prolongToken_Core. Unlike in _removeToken, a dead source
// does not stop the effect.
void BtlSkillNx::_prolongToken(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue)
{
    auto* unit = AsUnit(target);
    if (!source || forceValue <= 0 || !unit || unit->IsDead())
        return;
    switch (effType) {
    case E::ProlongInvlincible:
        _prolongToken_Core(source, unit, E::Invincible, effType);
        break;
    case E::ProlongLure:
        _prolongToken_Core(source, unit, E::Lure, effType);
        break;
    case E::DISUSE_244_ProlongCounter:
        _prolongToken_Core(source, unit, E::Counter, effType);
        break;
    case E::ProlongBerserk:
        _prolongToken_Core(source, unit, E::BerserkBuff, effType);
        break;
    case E::ProlongDmgCut:
        _prolongToken_Core(source, unit, E::DmgCut, effType);
        break;
    case E::ProlongOff:
        // The two Off tokens are handled one by one, each with its own random length and its own
        // event, so one can be prolonged while the other reports a failure.
        _prolongToken_Core(source, unit, E::OffUp, effType);
        _prolongToken_Core(source, unit, E::OffUp_Psv, effType);
        break;
    default:
        break;
    }
}

void BtlSkillNx::_prolongToken_Core(BattleObject* source, BattleUnit* target, EBtlEffectType effType,
                                    EBtlEffectType srcEffType)
{
    const auto token = target->Status().GetTokenFromType(effType);
    // A token whose Duration() is 0 or negative has no remaining count to extend and is reported
    // as failed, just like a missing one.
    if (token && token->Duration() > 0) {
        token->AddDuration(BattleUtil::GetRandomInt(1, BtlConst::TokenProlongMax + 1));
        // The event names both sides: effType is the token that was lengthened, srcEffType the
        // prolonging effect that did it.
        DispatchToken(token, source, target, Event::TokenProlong, effType, Self(), srcEffType);
    } else {
        DispatchToken(nullptr, source, target, Event::TokenProlong_Failed, effType, Self(), srcEffType);
    }
}

// Returns a reference into a list that is filled on first need and then kept for the run. Types
// other than the three random ones get a shared empty list, which is static so that the reference
// stays valid.
const std::vector<EBtlEffectType>& BtlSkillNx::RandomEffectList(const BattleState* battle, EBtlEffectType randomType)
{
    // Shared by every skill of the run, as the skill parameters of its first battle that has them class them.
    struct Lists {
        std::vector<E> buffs;
        std::vector<E> debuffs;
        std::vector<E> ailments;
    };
    static PerRun<Lists> lists;
    std::vector<E>* list = randomType == E::RndBuff     ? &lists->buffs
                           : randomType == E::RndDebuff ? &lists->debuffs
                           : randomType == E::RndStAli  ? &lists->ailments
                                                        : nullptr;
    static const std::vector<E> none;
    if (!list)
        return none;
    // Empty stands for not filled yet. A call without a battle or its skill parameters thus leaves
    // the list open for a later call to fill, while a filled list is not scanned again.
    if (list->empty())
        if (const BattleSkillParam* param = battle ? battle->SkillParam() : nullptr)
            for (const auto& detail : param->seds) {
                const bool isFlagged = randomType == E::RndBuff     ? detail.IsSEF262()
                                       : randomType == E::RndDebuff ? detail.IsSEF423()
                                                                    : detail.IsSEF422();
                // Duplicates are kept: a type flagged in two details appears twice and is picked
                // twice as often by _applyRndEffect.
                if (isFlagged)
                    list->push_back(detail.effType);
            }
    return *list;
}

// Picks one type from the matching list and applies it with the force and duration of the random
// effect. An empty list ends it without an event.
void BtlSkillNx::_applyRndEffect(BattleObject* source, BattleObject* target, EBtlEffectType effType, int forceValue,
                                 EBtlSklTokenDuration durationType, int durationValue)
{
    if (!target)
        return;
    const std::vector<E>& list = RandomEffectList(BattleOf(target, source), effType);
    if (list.empty())
        return;
    // The presentation's source, not the battle's: a replay need not repeat the pick.
    const E picked = list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    std::shared_ptr<BtlEventArgs_Token> event;
    // Only ailments go through the resistance roll; a picked buff or debuff is applied directly.
    if (effType == E::RndStAli)
        event = ApplyStAli(source, AsUnit(target), picked, forceValue, durationType, durationValue);
    else
        event = ApplyToken(source, target, picked, forceValue, durationType, durationValue);
    // Replaces the first value with the random type, so that the event shows which effect caused
    // the pick. The dispatch call has already returned by then, so this reaches only those who
    // read the shared event afterwards. Failed events are marked too.
    if (event)
        event->values[0] = static_cast<int>(effType);
}

// The force is a mode here, not a strength: 1 swaps the line, 2 sends the unit to the front, 3 to
// the back, and any other value does nothing at all.
void BtlSkillNx::ApplyLineChange(BattleObject* source, BattleUnit* target, EBtlEffectType /*effType*/, int forceValue)
{
    using GameDefine::ELine;
    if (!target)
        return;
    const ELine previous = target->Line();
    ELine next = previous;
    switch (forceValue) {
    case 1:
        next = previous == ELine::Front ? ELine::Back : ELine::Front;
        break;
    case 2:
        next = ELine::Front;
        break;
    case 3:
        next = ELine::Back;
        break;
    default:
        return;
    }
    auto event = std::make_shared<BtlEventArgs_ChangeLine>(Event::UnitChangeLine);
    event->source = source;
    event->target = target;
    // Slot and line before, then slot and line after. The slot is the same in both halves, as only
    // the line changes. The event is also sent when the unit already stands on the wanted line.
    event->values = {target->Slot(), static_cast<int>(previous), target->Slot(), static_cast<int>(next)};
    // The line is set before the dispatch, so handlers that ask the target see the new one; the
    // old one remains in the event's values.
    target->SetLine(next);
    if (BattleCourse* course = CourseOf(source, target))
        course->DispatchEvent(event, true);
    const Ref<BattleFormation> formation = target->Formation();
    // A formation that raises Life heals the unit by the raised amount, but only after a real
    // move. Without the comparison, sending a front unit to the front again would heal it each
    // time.
    if (next != previous && formation && formation->ParamName() == P::Life) {
        BtlDamageInfo record(Self(), E::HealValue);
        record.SetIsLifeUp(true);
        // Written to the event after its dispatch call, so the amount is there for whoever still
        // holds the event, not for a handler that ran during the call.
        event->HealValue = formation->UpParamValue();
        TakeHeal(*target, event->HealValue, source, record);
    }
}

// A pure notice: it changes neither source nor target, and without a course the event is simply
// dropped.
void BtlSkillNx::ApplySupportUse(BattleObject* source, BattleObject* target)
{
    auto event = std::make_shared<BtlEventArgs_SupportUse>(Event::SupportUse);
    event->source = source;
    event->target = target;
    if (BattleCourse* course = CourseOf(source, target))
        course->DispatchEvent(event, true);
}

// Raises or lowers the gauge, after a chance for the target to block it. A blocked change leaves
// both the gauge and the AI's wait counter alone and sends only the blocking event. The gauge
// changes even without a course; just the events are left out.
void BtlSkillNx::AddOhgGauge(BattleObject* source, BattleUnit* target, EBtlEffectType effType, int inAddValueForce)
{
    if (!target)
        return;
    BattleCourse* course = CourseOf(source, target);
    const bool isRise = effType == E::AddOhgGauge1 || effType == E::AddOhgGauge2;
    const bool isFall = effType == E::DecOhgGauge1 || effType == E::DecOhgGauge2;
    if (isRise) {
        // The block is a roll, not a certainty: the token's first number is its chance.
        if (const auto block = target->Status().GetTokenFromType(E::BlkAddOhgGauge);
            block && BattleUtil::CheckExec(block->GetForceParam(0))) {
            if (course)
                course->DispatchEvent_BlkAddOhgGauge(source, target, true, 0);
            return;
        }
    }
    if (isFall) {
        // A negative resistance blocks every fall without a roll. Otherwise the token adds to it,
        // capped at 100: a resistance of 30 and a token of 40 block 70 percent of the time.
        const int resistance = target->ResOhgDelay();
        const bool isBlocked =
            resistance < 0 ||
            BattleUtil::CheckExec(std::min(resistance + TokenParam(*target, E::BlkDecOhgGauge, 0), 100));
        if (isBlocked) {
            if (course)
                course->DispatchEvent_BlkSubOhgGauge(source, target, true, 0);
            return;
        }
    }
    int amount = inAddValueForce;
    // A value below 1 means that the type decides: with a step of 10, AddOhgGauge2 gives 20 and
    // DecOhgGauge1 gives -10. Other types come to 0 and still send their event.
    if (amount < 1) {
        const int step = BtlConst::OhgiGaugeTurnAdd;
        amount = effType == E::AddOhgGauge1   ? step
                 : effType == E::AddOhgGauge2 ? 2 * step
                 : effType == E::DecOhgGauge1 ? -step
                 : effType == E::DecOhgGauge2 ? -2 * step
                                              : 0;
    }
    target->AddOhgGauge(amount);
    if (BattleUnitAI* ai = target->AICtrl())
        ai->AddWaitCounter(-amount, false); // a gauge gain brings the enemy's acts nearer
    if (course)
        course->DispatchEvent_AddOhgGauge(source, target, true, amount);
}

// The token's number 1 is taken as the amount of HP as it stands, whatever the unit's Life().
std::shared_ptr<BtlEventArgs_Units> BtlSkillNx::ApplyDamagePoison(BattleUnit* unit)
{
    return OverTime(unit, E::Poison, [](const BtlEffectToken& token) { return token.GetForceParam(1); });
}

// Here number 1 is a percentage of Life(): 5 on a unit with 1000 gives 50. There is no lower
// bound, so 5 on a unit with 10 gives 0.
std::shared_ptr<BtlEventArgs_Units> BtlSkillNx::ApplyDamageBleed(BattleUnit* unit)
{
    return OverTime(unit, E::Bleed,
                    [unit](const BtlEffectToken& token) { return PercentOfHp(token.GetForceParam(1), unit->Life()); });
}

// Reads a token type of its own, so it neither needs nor touches an ordinary Poison token on the
// same unit.
std::shared_ptr<BtlEventArgs_Units> BtlSkillNx::ApplyDamageBadPoison(BattleUnit* unit)
{
    return OverTime(unit, E::BadPoison, [](const BtlEffectToken& token) { return token.GetForceParam(1); });
}

// Adds up the regeneration of all the listed types into a single heal, so the unit gets one event
// rather than one per token.
std::shared_ptr<BtlEventArgs> BtlSkillNx::ApplayRegen(BattleUnit* unit, const std::vector<EBtlEffectType>& effects)
{
    if (!unit)
        return nullptr;
    int sum = 0;
    std::shared_ptr<BtlEffectToken> kept;
    // Walking backwards leaves `kept` at the earliest listed type that contributes. Its skill,
    // type and source then stand for the whole heal. With 30 from the first type and 20 from the
    // second, the sum is 50 and the first is named.
    for (auto type = effects.rbegin(); type != effects.rend(); ++type) {
        const auto token = unit->Status().GetTokenFromType(*type);
        if (token && token->GetForceParam(0) >= 1) {
            sum += token->GetForceParam(0);
            kept = token;
        }
    }
    if (sum < 1)
        return nullptr;
    // The reduction is taken once from the sum, not from each token: 50 less 10 heals 40. If it
    // uses up the whole sum, there is no heal and no event.
    const int heal = std::max(sum - TokenParam(*unit, E::RegenValueDwn, 0), 0);
    if (heal <= 0)
        return nullptr;
    // `kept` cannot be null here, since a sum of 1 or more needs at least one contributing token.
    BtlDamageInfo record(kept->Skill(), kept->EffectType());
    record.SetIsHeal(true);
    record.SetIsRegen(true);
    return TakeHeal(*unit, heal, kept->Source(), record);
}

// Gives the HP that Guts would leave the unit with; 0 means that it does not apply. This only
// calculates and does not use up the token. A missing damage record is treated as an ordinary hit.
int BtlSkillNx::CalcGutsHp(BattleObject* source, const BtlDamageInfo* dmg)
{
    auto* unit = AsUnit(source);
    if ((dmg && dmg->IsDot()) || !unit)
        return 0;
    const auto token = unit->Status().GetTokenFromType(E::Guts);
    return token ? PercentOfHp(token->GetForceParam(0), unit->Life()) : 0;
}

bool BtlSkillNx::CalcExecCounter(BattleObject* target, BattleObject* dmgsource, const BtlDamageInfo* dmg)
{
    auto* unit = AsUnit(target);
    if ((dmg && dmg->IsDot()) || !unit)
        return false;
    // For a hit with a chain source, only damage from that very source can be countered; hits by
    // others in the chain are not.
    if (dmg && dmg->chainSource && dmg->chainSource.Get() != dmgsource)
        return false;
    const auto counter = unit->Status().GetTokenFromType(E::Counter);
    const auto counter2 = unit->Status().GetTokenFromType(E::Counter2);
    // Tokens that raise the incidence only improve an existing counter; alone they do not give
    // one.
    if (!counter && !counter2)
        return false;
    const int incidence = TokenParam(*unit, E::InciCounterUp, 0) - TokenParam(*unit, E::InciCounterDown, 0);
    // Both counters share a single roll. With 30 and 20 from the counters, 15 up and 10 down, the
    // chance is 5 + 50 = 55.
    const int chance =
        incidence + (counter ? counter->GetForceParam(0) : 0) + (counter2 ? counter2->GetForceParam(0) : 0);
    return BattleUtil::CheckExec(chance);
}

// The types that change Life. The AllPer types belong here because their kind 0 is Life in
// KindedParams.
bool BtlSkillNx::IsOnChangeHP(EBtlEffectType inType)
{
    switch (inType) {
    case E::LifeUp:
    case E::LifePerUp:
    case E::AllPerUp:
    case E::LifePerDown:
    case E::AllPerDown:
    case E::Permanent_LifeUp:
        return true;
    default:
        return false;
    }
}

// The table value plus a share of the source's Men where MenOf allows it: 50 from the table, a Men
// of 200 and a ParamUpRate() of 20 give 50 + 40 = 90.
int BtlSkillNx::CalcParamUpValue(BattleObject* source, BattleObject* /*target*/, EBtlEffectType inType, int forceValue,
                                 int kind)
{
    const int men = MenOf(source, inType, GetBtlParamNameforBtlEffectType(inType, kind));
    return ForceParam(inType, forceValue, kind) + men * BtlConst::ParamUpRate() / 100;
}

// Mirrors the raise, with the result already negative so that it can be added as a change. The
// source's Men deepens the reduction: 50 and 40 give -90.
int BtlSkillNx::CalcParamDownValue(BattleObject* source, BattleObject* /*target*/, EBtlEffectType inType,
                                   int forceValue, int kind)
{
    const int men = MenOf(source, inType, GetBtlParamNameforBtlEffectType(inType, kind));
    return -ForceParam(inType, forceValue, kind) - men * BtlConst::ParamDownRate() / 100;
}

namespace {

// Shared by the percentage raises and reductions; `sign` is 1 or -1 and sits in the divisor. A
// target that is not a unit has a base of 0, so its change is 0.
int PercentChange(BattleObject* source, BattleObject* target, E type, int force, int kind, float perMen, int sign)
{
    const P name = BtlSkillNx::GetBtlParamNameforBtlEffectType(type, kind);
    const int a = ForceParam(type, force, kind);
    // The Men share is cut to whole percents before it is added: a perMen of 5 and a Men of 150
    // give 7.5, so 7.
    const int c =
        AsUnit(source) ? static_cast<int>(perMen * static_cast<float>(MenOf(source, type, name)) / 100.0f) : 0;
    const auto* unit = AsUnit(target);
    const int base = unit ? const_cast<BattleUnit*>(unit)->Param().values.GetValue(name) : 0;
    // With a base of 200, a table value of 10 and a Men share of 7, the change is 200 * 17 / 100 =
    // 34, or -34 for a reduction. Division rounds towards zero in both directions.
    return base * (a + c) / (100 * sign);
}

} // namespace

int BtlSkillNx::CalcParamUpPercentValue(BattleObject* source, BattleObject* target, EBtlEffectType inType,
                                        int forceValue, int kind)
{
    return PercentChange(source, target, inType, forceValue, kind, BtlConst::ParamUpRatePer, 1);
}

int BtlSkillNx::CalcParamDownPercentValue(BattleObject* source, BattleObject* target, EBtlEffectType inType,
                                          int forceValue, int kind)
{
    return PercentChange(source, target, inType, forceValue, kind, BtlConst::ParamDownRatePer, -1);
}

namespace {

// The parameter that each kind of a type changes, by kind number; a kind past the list changes none.
struct ParamsByKind {
    E type;
    std::array<P, 5> names;
};

constexpr P None = P::Invalid;
// The position in each list is the kind number, so reordering names changes which parameter a kind
// affects. The Berserk types begin with None because their kinds count from 1.
constexpr ParamsByKind KindedParams[] = {
    {E::BerserkBuff, {None, P::Off, P::Men, P::Def, None}},
    {E::BerserkDebuff, {None, P::Off, P::Men, P::Def, None}},
    {E::AllPerUp, {P::Life, P::Off, P::Def, P::Phy, P::Men}},
    {E::AllPerDown, {P::Life, P::Off, P::Def, P::Phy, P::Men}},
    {E::Elevation, {P::Men, P::Def, None, None, None}},
    {E::Awakening, {P::Off, P::Men, None, None, None}},
    {E::Collapse, {P::Off, P::Men, None, None, None}},
    {E::RinRin, {P::Off, P::Cri, None, None, None}},
    {E::FullPower, {P::Off, P::Phy, None, None, None}},
    {E::Toughness, {P::Def, P::Phy, None, None, None}},
    {E::CompoPas_Weakness, {P::Def, P::Phy, None, None, None}},
    {E::CompoPas_Closeout, {P::Men, P::Dge, None, None, None}},
    {E::CompoPas_Angry, {P::GiveAtkDmg, P::GiveOhgDmg, None, None, None}},
    {E::CompoPas_Robust, {P::ResAtkDmg, P::ResOhgDmg, None, None, None}},
    {E::CompoPas_MentalUnification, {P::Phy, P::Men, None, None, None}},
    {E::CompoPas_SuckingSoul, {P::Off, P::Ls, None, None, None}},
    {E::CompoPas_ImperialWrath, {P::Off, P::Cri, P::Def, P::Phy, None}},
};

// Types that change one parameter whatever their kind.
constexpr std::pair<E, P> OneParam[] = {
    {E::AgiUp, P::Agi},     {E::AgiDwn, P::Agi},   {E::AgiDown_Ex, P::Agi}, {E::AgiUp_Psv, P::Agi},
    {E::AgiUp_Ex, P::Agi},  {E::ConUp, P::Con},    {E::ConDwn, P::Con},     {E::ConDown_Ex, P::Con},
    {E::ConUp_Psv, P::Con}, {E::ConUp_Ex, P::Con}, {E::LifeUp, P::Life},
};

// Runs of types, in the order of the parameters they change.
struct ParamRun {
    // Both ends are included. The types from first to last must have consecutive enum values, as
    // many as there are names, because the offset from first is used as an index without a further
    // check.
    E first;
    E last;
    std::span<const P> names;
};

constexpr P OffDefPhyMen[] = {P::Off, P::Def, P::Phy, P::Men};
constexpr P LifeOffDefPhyMen[] = {P::Life, P::Off, P::Def, P::Phy, P::Men};
constexpr ParamRun ParamRuns[] = {
    {E::OffUp, E::MenUp, OffDefPhyMen},
    {E::OffDwn, E::MenDwn, OffDefPhyMen},
    {E::OffUp_Psv, E::MenUp_Psv, OffDefPhyMen},
    {E::OffDown_Ex, E::MenDown_Ex, OffDefPhyMen},
    {E::OffUp_Ex, E::MenUp_Ex, OffDefPhyMen},
    {E::LifePerUp, E::MenPerUp, LifeOffDefPhyMen},
    {E::LifePerDown, E::MenPerDown, LifeOffDefPhyMen},
};

} // namespace

// Looks through the runs, then the single types, then the types with kinds; the first match wins.
// `kind` matters only in the last step. Invalid means that the type changes no parameter known
// here.
EBtlParamName BtlSkillNx::GetBtlParamNameforBtlEffectType(EBtlEffectType inType, int kind)
{
    const int value = static_cast<int>(inType);
    for (const ParamRun& run : ParamRuns) {
        // The type two places after OffUp has offset 2 and gives OffDefPhyMen[2], which is Phy.
        if (value >= static_cast<int>(run.first) && value <= static_cast<int>(run.last))
            return run.names[value - static_cast<int>(run.first)];
    }
    if (const auto* one = std::ranges::find(OneParam, inType, &std::pair<E, P>::first); one != std::end(OneParam))
        return one->second;
    const auto* kinded = std::ranges::find(KindedParams, inType, &ParamsByKind::type);
    // The range check comes before the indexing below, so a negative kind or one of 5 and above
    // gives Invalid instead of reading outside the array.
    if (kinded == std::end(KindedParams) || kind < 0 || kind >= std::ssize(kinded->names))
        return P::Invalid;
    return kinded->names[kind];
}

} // namespace VQX::Battle
