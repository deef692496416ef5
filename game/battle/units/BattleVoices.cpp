/*
 * Sorts voice types into groups and picks the voice that answers an effect. The group lookup is a
 * plain table indexed by the enum's number, while the effect lookup settles a fixed list of
 * effects first and then asks how the battle classes the rest. Neither function keeps state.
 */
#include "game/battle/units/BattleVoices.h"

#include "game/battle/skills/EffectClasses.h"

#include <array>

namespace VQX::Battle::BattleDefine {
namespace {

using T = EVoiceType;
using G = EVoiceGroup;

// The group of each voice type from 0 to 58, in order.
constexpr std::array<EVoiceGroup, 59> GroupOfType = {
    G::Attack,       G::Attack,       G::Attack,       G::Attack,       G::Damage,        G::Damage,
    G::Damage,       G::DamageNotify, G::DamageNotify, G::DamageNotify, G::DamageNotify,  G::DamageNotify,
    G::DamageNotify, G::DamageNotify, G::DamageNotify, G::Attack,       G::DeathAlly,     G::DeathAlly,
    G::DeathEnemy,   G::Positive,     G::Positive,     G::Positive,     G::Positive,      G::ChainBase,
    G::ChainResp,    G::Win,          G::Win,          G::Win,          G::Win,           G::Win,
    G::Lose,         G::Lose,         G::Lose,         G::Enter,        G::Enter,         G::Enter,
    G::Enter,        G::Enter,        G::Ohgi,         G::Leader,       G::SupportUse,    G::SupportUse,
    G::SupportUse,   G::SupportDraw,  G::CmdInput,     G::CmdInput,     G::CmdInput,      G::CmdInput,
    G::Kakeai0,      G::Kakeai1,      G::Wave,         G::Reinforce,    G::ReinforceResp, G::Idle,
    G::Continue,     G::SupportEnd,   G::ChangeLine,   G::ChangeLine,   G::LevelUp,
};

} // namespace

EVoiceGroup GetVoiceGroup(EVoiceType inVoiceType)
{
    const int index = static_cast<int>(inVoiceType);
    // The test covers both ends of the enum: `Invalid` is -1 and `Navi_OpenEmergency` is 59, one
    // past the table, so neither reads the array and both give `G::Invalid`.
    return index >= 0 && index < static_cast<int>(GroupOfType.size()) ? GroupOfType[index] : G::Invalid;
}

EVoiceType GetVoiceTypeFromEffect_BD(const BattleState* battle, EBtlEffectType inEffectType)
{
    // Effects with a fixed voice are settled before the class tests below, which could only give
    // `StatusDown` or `Positive_Buff`.
    switch (inEffectType) {
    case EBtlEffectType::BerserkBuff:
        return T::Positive_Berserk;
    case EBtlEffectType::Poison:
    case EBtlEffectType::Bleed:
    case EBtlEffectType::BadPoison:
        return T::PoisonOrBlood;
    case EBtlEffectType::BlkChn:
        return T::BlkChn;
    case EBtlEffectType::Paralysis:
        return T::Paralysis;
    case EBtlEffectType::Blind:
        return T::Blind;
    case EBtlEffectType::BerserkDebuff:
        return T::Berserk;
    case EBtlEffectType::Freeze:
        return T::StatusDown;
    default:
        break;
    }
    // Tested before the buffs, so an effect that counts as both gets `StatusDown`.
    if (IsSkillEff_Debuff(battle, inEffectType) || IsSkillEff_StAli(battle, inEffectType))
        return T::StatusDown;
    if (IsSkillEff_Buff(battle, inEffectType) || IsSkillEff_Plus(battle, inEffectType))
        return T::Positive_Buff;
    // An effect of no known class still gets a voice, not `Invalid`.
    return T::StatusDown;
}

} // namespace VQX::Battle::BattleDefine
