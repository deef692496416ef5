#pragma once

#include "game/core/define/BattleDefine.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

namespace VQX::Battle {
class BattleState;
}

namespace VQX::Battle::BattleDefine {

// How the battle classes an effect, by the skill parameters it was handed (`BattleState::SkillParam`): in no battle,
// or in one that has none, no effect is of any class.
bool IsSkillEff_StAli(const BattleState* battle, EBtlEffectType type);
bool IsSkillEff_Buff(const BattleState* battle, EBtlEffectType type);
bool IsSkillEff_Debuff(const BattleState* battle, EBtlEffectType type);
bool IsSkillEff_Plus(const BattleState* battle, EBtlEffectType type);
bool IsSkillEff_NotRemove(const BattleState* battle, EBtlEffectType type);

// Whether receiving the effect sets off a passive skill with that condition, in that battle.
bool CheckExecCond(const BattleState* battle, EBtlNxExecCondition inExecCond, EBtlEffectType inEffType);
// Whether the user's mind scales the effect.
bool IsApplyMenChangeEffect(EBtlEffectType inType, EBtlParamName name);
// The chain's damage-up effect of an attribute; `Invalid` for one without.
EBtlEffectType ChainDamageUpOf(GameDefine::EAttributeType attribute);

} // namespace VQX::Battle::BattleDefine
