/*
 * Answers questions about kinds of effects without keeping any state. Class questions go through
 * IsOfClass to the skill parameters of the given battle, so the same effect may be classed
 * differently in another battle. CheckExecCond combines both sources: the three broad conditions
 * ask those classes, and the specific ones are looked up in a fixed table that needs no battle.
 * The remaining functions depend on their arguments alone.
 */
#include "game/battle/skills/EffectClasses.h"

#include "game/battle/skills/BattleSkillParam.h"
#include "game/battle/units/BattleState.h"

namespace VQX::Battle::BattleDefine {
namespace {

using Condition = EBtlNxExecCondition;
using Effect = EBtlEffectType;
using GameDefine::EAttributeType;

// A condition may appear in several rows, one for each effect that sets it off. The raised
// parameters have two, so OffUp answers to both OffUp and OffUp_Psv. A condition without a row is
// not set off by any effect, unless CheckExecCond handles it before the lookup.
constexpr std::pair<Condition, Effect> Triggers[] = {
    {Condition::Poison, Effect::Poison},           {Condition::Bleed, Effect::Bleed},
    {Condition::BlkChn, Effect::BlkChn},           {Condition::Paralysis, Effect::Paralysis},
    {Condition::BlkOhg, Effect::BlkOhg},           {Condition::Blind, Effect::Blind},
    {Condition::Freeze, Effect::Freeze},           {Condition::BadPoison, Effect::BadPoison},
    {Condition::BerserkBuff, Effect::BerserkBuff}, {Condition::OffUp, Effect::OffUp},
    {Condition::OffUp, Effect::OffUp_Psv},         {Condition::DefUp, Effect::DefUp},
    {Condition::DefUp, Effect::DefUp_Psv},         {Condition::PhyUp, Effect::PhyUp},
    {Condition::PhyUp, Effect::PhyUp_Psv},         {Condition::MenUp, Effect::MenUp},
    {Condition::MenUp, Effect::MenUp_Psv},         {Condition::AgiUp, Effect::AgiUp},
    {Condition::AgiUp, Effect::AgiUp_Psv},         {Condition::ConUp, Effect::ConUp},
    {Condition::ConUp, Effect::ConUp_Psv},         {Condition::DgeUp, Effect::DgeUp},
    {Condition::DgeUp, Effect::DgeUp_Psv},         {Condition::CriUp, Effect::CriUp},
    {Condition::CriUp, Effect::CriUp_Psv},         {Condition::LsUp, Effect::LsUp},
    {Condition::LsUp, Effect::LsUp_Psv},
};

constexpr EBtlParamName ScaledByMind[] = {EBtlParamName::Off, EBtlParamName::Def, EBtlParamName::Phy,
                                          EBtlParamName::Men, EBtlParamName::Agi, EBtlParamName::Con};

// `test` selects which class query of BattleSkillParam is called, so the null handling for all
// five public checks sits here.
bool IsOfClass(const BattleState* battle, bool (BattleSkillParam::*test)(Effect) const, Effect type)
{
    const BattleSkillParam* classes = battle ? battle->SkillParam() : nullptr;
    return classes && (classes->*test)(type);
}

} // namespace

bool IsSkillEff_StAli(const BattleState* battle, Effect type)
{
    return IsOfClass(battle, &BattleSkillParam::IsStAli, type);
}

bool IsSkillEff_Buff(const BattleState* battle, Effect type)
{
    return IsOfClass(battle, &BattleSkillParam::IsBuff, type);
}

bool IsSkillEff_Debuff(const BattleState* battle, Effect type)
{
    return IsOfClass(battle, &BattleSkillParam::IsDebuff, type);
}

bool IsSkillEff_Plus(const BattleState* battle, Effect type)
{
    return IsOfClass(battle, &BattleSkillParam::IsPlus, type);
}

bool IsSkillEff_NotRemove(const BattleState* battle, Effect type)
{
    return IsOfClass(battle, &BattleSkillParam::IsNotRemove, type);
}

bool CheckExecCond(const BattleState* battle, Condition inExecCond, Effect inEffType)
{
    switch (inExecCond) {
    case Condition::AnyStAli:
        return IsSkillEff_StAli(battle, inEffType);
    case Condition::AnyBuff:
        return IsSkillEff_Buff(battle, inEffType);
    case Condition::AnyDebuff:
        return IsSkillEff_Debuff(battle, inEffType);
    default:
        // Condition and effect must match as a pair: Poison with BadPoison finds no row, although
        // both names occur in the table.
        return std::ranges::count(Triggers, std::pair(inExecCond, inEffType)) > 0;
    }
}

bool IsApplyMenChangeEffect(Effect inType, EBtlParamName name)
{
    // DmgCut is scaled whatever the parameter name is; for other effects the name alone decides.
    return inType == Effect::DmgCut || std::ranges::count(ScaledByMind, name) > 0;
}

Effect ChainDamageUpOf(EAttributeType attribute)
{
    // Attributes outside these six fall to Invalid, so callers need to test for it before using
    // the result as an effect.
    switch (attribute) {
    case EAttributeType::Zan:
        return Effect::ChnZanDmgUp;
    case EAttributeType::Totu:
        return Effect::ChnTotuDmgUp;
    case EAttributeType::Kai:
        return Effect::ChnKaiDmgUp;
    case EAttributeType::Ten:
        return Effect::ChnTenDmgUp;
    case EAttributeType::Jin:
        return Effect::ChnJinDmgUp;
    case EAttributeType::Chi:
        return Effect::ChnChiDmgUp;
    default:
        return Effect::Invalid;
    }
}

} // namespace VQX::Battle::BattleDefine
