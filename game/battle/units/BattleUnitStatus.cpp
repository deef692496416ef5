/*
 * Keeps a unit's HP, gauge and place, the effect tokens on it, and a cache of the parameters they
 * change. Tokens come in through AddEffectToken and go out through RemoveAt, which moves them to
 * removeTokens; both drop the cached parameters, and GetStatusValue works each one out again from
 * the base, the tokens and the formation when it is next asked for. Running down, death and
 * removal skills differ in which tokens they pick, but all end in RemoveAt, so a token that is not
 * removable survives them. Of these, only removal skills report to the battle's course from here.
 */
#include "game/battle/units/BattleUnitStatus.h"

#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/skills/EffectClasses.h"
#include "game/battle/units/BattleFormation.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/BtlEventArgs.h"

#include <algorithm>

#include <map>

namespace VQX::Battle {
namespace {

using enum EBtlEffectType;

constexpr int TurnChargeBase = 1;
constexpr int TurnChargeOne = 1;
constexpr int TurnChargeTwo = 2;

// What each specific removal effect takes off.
const std::map<EBtlEffectType, std::vector<EBtlEffectType>>& RemovalTable()
{
    // Types are tried in the order listed, and each one found counts separately: RmRegen on a unit
    // with both RegenValue and RegenValue_Psv takes off two tokens and announces two. The removals
    // of whole groups are not here; RemoveEffectTokenBySkillEffect handles them before it looks in
    // this table.
    static const std::map<EBtlEffectType, std::vector<EBtlEffectType>> table{
        {RmPoison, {Poison}},
        {RmBleed, {Bleed}},
        {RmBlkChn, {BlkChn}},
        {RmParalysis, {Paralysis}},
        {RmBlkOhg, {BlkOhg}},
        {RmBlind, {Blind}},
        {RmBerserk, {BerserkDebuff}},
        {RmDgeDwn, {DgeDwn}},
        {RmCriDwn, {CriDwn}},
        {RmLsDwn, {LsDwn}},
        {RmOhgGaugeChargeStop, {OhgGaugeChargeStop}},
        {RmBlkAddOhgGauge, {BlkAddOhgGauge}},
        {RmFreeze, {Freeze}},
        {RmBadPoison, {BadPoison}},
        {RmBerserk2, {BerserkBuff}},
        {RmLure, {Lure}},
        {RmRegen, {RegenValue, RegenValue_Psv}},
        {RmBlessing, {Blessing, Blessing_Psv}},
        {RmDgeUp, {DgeUp}},
        {RmCriUp, {CriUp}},
        {RmLsUp, {LsUp}},
        {RmGuts, {Guts}},
        {RmDmgCut, {DmgCut}},
        {RmCounter, {Counter2, Counter}},
        {RmAddOhgCharge, {AddOhgCharge1, AddOhgCharge2}},
        {RmBlkDecOhgGauge, {BlkDecOhgGauge}},
        {RmDATA, {DoubleAttack2, TripleAttack2, MultiAttack2, DoubleAttack, TripleAttack, MultiAttack}},
    };
    return table;
}

// The range a final parameter is held in.
int ClampParam(EBtlParamName name, int value)
{
    using P = EBtlParamName;
    switch (name) {
    case P::Off:
    case P::Def:
    case P::Phy:
    case P::Men:
    case P::Agi:
    case P::Con:
    case P::Dge:
    case P::Cri:
    case P::Ls:
        return std::clamp(value, 0, BtlConst::FinalParamMax);
    case P::Life:
        return std::clamp(value, BtlConst::FinalLifeParamMin, BtlConst::FinalLifeParamMax);
    default:
        break;
    }
    // Relies on the enumerators from ResPoison to ResFreeze standing together in EBtlParamName;
    // one inserted between them would be held to this range too.
    if (name >= P::ResPoison && name <= P::ResFreeze)
        return std::clamp(value, 0, BtlConst::FinalParamMax);
    return std::clamp(value, BtlConst::FinalParamMin, BtlConst::FinalParamMax);
}

bool IsBlessingType(EBtlEffectType type)
{
    return type == Blessing || type == Blessing_Psv;
}

} // namespace

void BattleUnitStatus::Init(const BtlPartyCharaDesc& inParam, int /*skillNum*/)
{
    nowHp = inParam.initHp;
    slot = inParam.slot();
    line = static_cast<int>(inParam.line());
    // Goes through the clamp, so the unit's data and skills must already be in place: without them
    // MaxGauge is 0 and the initial gauge is lost.
    SetNowGauge(inParam.initOhgi);
}

void BattleUnitStatus::SetNowGauge(int value)
{
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    nowGauge = std::clamp(value, 0, std::max(MaxGauge(), 0));
}

int BattleUnitStatus::MaxGauge() const
{
    // A unit without user data has no gauge, nor has one without an OhgiAl skill. Their maximum of
    // 0 makes SetNowGauge store 0 whatever it is given.
    if (!unit->DataPtr() || !unit->Data().IsUserDataUnit())
        return 0;
    const auto special = unit->GetSkillBy(EBtlSkillType::OhgiAl);
    return special ? special->UseGauge() : 0;
}

void BattleUnitStatus::SetSlot(int value)
{
    slot = value;
    // Cached values include the formation's bonus, so a change of place makes GetStatusValue look
    // the formation up again.
    values.ClearFlagAll();
}

void BattleUnitStatus::SetLine(GameDefine::ELine value)
{
    line = static_cast<int>(value);
    values.ClearFlagAll();
}

int BattleUnitStatus::GetTokenIndex(EBtlEffectType type) const
{
    for (std::size_t i = 0; i < effectTokens.size(); ++i) {
        if (effectTokens[i] && effectTokens[i]->EffectType() == type)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<BtlEffectToken> BattleUnitStatus::GetTokenFromType(EBtlEffectType type) const
{
    if (type == Invalid)
        return nullptr;
    const int index = GetTokenIndex(type);
    return index < 0 ? nullptr : effectTokens[index];
}

bool BattleUnitStatus::ExistsToken(const BtlEffectToken* token) const
{
    // Compares identity, not type: a token since replaced by a newer one of its type no longer
    // exists here, though ExistsToken with the type still answers true.
    return token && GetTokenFromType(token->EffectType()).get() == token;
}

bool BattleUnitStatus::AnyTokenIn(EffectClass isInClass) const
{
    for (const auto& token : effectTokens) {
        if (token && isInClass(unit->Battle(), token->EffectType()))
            return true;
    }
    return false;
}

bool BattleUnitStatus::IsAnyStAli() const
{
    return AnyTokenIn(&BattleDefine::IsSkillEff_StAli);
}

bool BattleUnitStatus::IsAnyBuff() const
{
    return AnyTokenIn(&BattleDefine::IsSkillEff_Buff);
}

bool BattleUnitStatus::IsAnyDebuff() const
{
    return AnyTokenIn(&BattleDefine::IsSkillEff_Debuff);
}

bool BattleUnitStatus::AddEffectToken(std::shared_ptr<BtlEffectToken> token)
{
    if (!token)
        return false;
    // The older token must go before the new one is stored, or the lookups by type, which stop at
    // the first match, would keep finding the old one. If it refuses to go, the new token is
    // dropped and the list stays as it was.
    if (const int old = GetTokenIndex(token->EffectType()); old >= 0 && !RemoveAt(old, false))
        return false;
    effectTokens.push_back(std::move(token));
    values.ClearFlagAll();
    return true;
}

bool BattleUnitStatus::RemoveAt(int index, bool isForce)
{
    // Also catches the -1 that GetTokenIndex gives for an absent type, so RemoveEffectToken simply
    // answers false then.
    if (index < 0 || index >= static_cast<int>(effectTokens.size()))
        return false;
    if (!isForce && !effectTokens[index]->IsRemovable())
        return false;
    // Copied before the erase, so the list of removed tokens keeps the token alive.
    removeTokens.push_back(effectTokens[index]);
    effectTokens.erase(effectTokens.begin() + index);
    values.ClearFlagAll();
    return true;
}

bool BattleUnitStatus::RemoveEffectToken(EBtlEffectType type, bool isForce)
{
    return RemoveAt(GetTokenIndex(type), isForce);
}

int BattleUnitStatus::TurnCharge() const
{
    // The stop outranks both charge tokens. Without it they add up: with both present the charge
    // is 1 + 1 + 2 = 4.
    if (ExistsToken(OhgGaugeChargeStop))
        return 0;
    int charge = TurnChargeBase;
    if (ExistsToken(AddOhgCharge1))
        charge += TurnChargeOne;
    if (ExistsToken(AddOhgCharge2))
        charge += TurnChargeTwo;
    return charge;
}

bool BattleUnitStatus::ProgressToken(int progress, EBtlSklTokenDuration inWhatTiming)
{
    bool isRemoved = false;
    for (std::size_t i = 0; i < effectTokens.size();) {
        // A token that has run out but is not removable stays in the list, does not count as
        // removed, and the loop steps past it.
        if (effectTokens[i]->ProgressDuration(progress, inWhatTiming) == 0 && RemoveAt(static_cast<int>(i), false)) {
            isRemoved = true;
            continue; // the next token moved into this place
        }
        ++i;
    }
    if (isRemoved)
        values.ClearFlagAll();
    return isRemoved;
}

void BattleUnitStatus::RemoveEffectTokenByDead()
{
    for (std::size_t i = 0; i < effectTokens.size();) {
        // The index moves on only when a token stays, because a removal shifts the following one
        // into its place.
        if (!IsBlessingType(effectTokens[i]->EffectType()) && RemoveAt(static_cast<int>(i), false))
            continue;
        ++i;
    }
}

int BattleUnitStatus::RemoveEffectTokenBySkillEffect(EBtlEffectType removalType, BattleObject* source)
{
    int count = 0;
    if (removalType == RmAllStAli)
        count = RemoveByGroup(removalType, &BattleDefine::IsSkillEff_StAli, source);
    else if (removalType == RmAllDebuff)
        count = RemoveByGroup(removalType, &BattleDefine::IsSkillEff_Debuff, source);
    else if (removalType == RmAllBuff)
        count = RemoveByGroup(removalType, &BattleDefine::IsSkillEff_Buff, source);
    else if (const auto found = RemovalTable().find(removalType); found != RemovalTable().end())
        count = RemoveTypes(removalType, found->second, source);

    // Nothing taken off is reported as a failed removal with no token. That covers a unit without
    // matching tokens, tokens that refuse removal, and a removal type the table does not know.
    if (count == 0) {
        if (BattleCourse* course = unit->Course())
            course->DispatchEvent_Token(nullptr, Ref<BattleObject>(source), Ref<BattleUnit>(unit),
                                        BtlEventType::TokenEnd_Failed, false, removalType, nullptr, Invalid);
    }
    return count;
}

int BattleUnitStatus::RemoveByGroup(EBtlEffectType removalType, EffectClass isInGroup, BattleObject* source)
{
    const BattleState* battle = unit->Battle();
    int count = 0;
    for (std::size_t i = 0; i < effectTokens.size();) {
        // Held by value because the announcement needs the token after RemoveAt has erased its
        // entry.
        const auto token = effectTokens[i];
        const EBtlEffectType type = token->EffectType();
        if (isInGroup(battle, type) && !BattleDefine::IsSkillEff_NotRemove(battle, type) &&
            RemoveAt(static_cast<int>(i), false)) {
            AnnounceRemoval(token, removalType, source);
            ++count;
            continue;
        }
        ++i;
    }
    return count;
}

int BattleUnitStatus::RemoveTypes(EBtlEffectType removalType, const std::vector<EBtlEffectType>& types,
                                  BattleObject* source)
{
    int count = 0;
    for (const EBtlEffectType type : types) {
        const auto token = GetTokenFromType(type);
        if (token && RemoveEffectToken(type, false)) {
            AnnounceRemoval(token, removalType, source);
            ++count;
        }
    }
    return count;
}

void BattleUnitStatus::AnnounceRemoval(const std::shared_ptr<BtlEffectToken>& token, EBtlEffectType removalType,
                                       BattleObject* source)
{
    // Sent after the removal, so a listener that reads the status no longer finds the token.
    // Without a course nothing is sent, but the callers still count the token.
    if (BattleCourse* course = unit->Course())
        course->DispatchEvent_Token(token, Ref<BattleObject>(source), Ref<BattleUnit>(unit),
                                    BtlEventType::TokenEndByEffect, true, removalType, nullptr, Invalid);
}

int BattleUnitStatus::GetStatusValue(EBtlParamName name)
{
    if (values.TstFlg(name))
        return values.GetValue(name);
    const int base = unit->Param().values.GetValue(name);
    // A token that scales with the unit's Men reads the base Men, so the read does not recurse.
    if (name == EBtlParamName::Men)
        values.SetValue(name, base);

    // For Men, the base stored above is only provisional; the final value replaces it below, once
    // the tokens and the formation are added.
    int sum = 0;
    for (const auto& token : effectTokens)
        sum += token->GetParam(name);
    if (unit->Party()) {
        if (const auto formation = unit->Formation(); formation && formation->ParamName() == name)
            sum += formation->UpParamValue();
    }
    // Clamped once, after everything is summed, so bonuses and penalties offset each other before
    // the limit applies: +50 and -50 leave the base unchanged even when it already stands at the
    // maximum.
    const int value = ClampParam(name, base + sum);
    values.SetValue(name, value);
    return value;
}

void BattleUnitStatus::_IncParamValue(EBtlParamName name, int value)
{
    BattleUnitParamValues& base = unit->Param().values;
    // The base itself is not clamped and may pass the limits; only the final value from
    // GetStatusValue is held in range.
    base.SetValue(name, base.GetValue(name) + value);
    values.ClearFlagAll();
}

} // namespace VQX::Battle
