#pragma once

#include "game/core/define/BattleDefine.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

#include <functional>

namespace VQX::Battle {

class BattleSkillParam;

// The skill parameters that class the effects: the running battle's, asked of the source installed from above; none
// outside a battle (the rules on their own), where no effect is of any class.
using SkillParamSource = std::function<const BattleSkillParam*()>;
void InstallSkillParamSource(SkillParamSource source);
const BattleSkillParam* RunningSkillParam();

} // namespace VQX::Battle

namespace VQX::Battle::BattleDefine {

// How the running battle classes an effect.
bool IsSkillEff_StAli(EBtlEffectType type);
bool IsSkillEff_Buff(EBtlEffectType type);
bool IsSkillEff_Debuff(EBtlEffectType type);
bool IsSkillEff_Plus(EBtlEffectType type);
bool IsSkillEff_NotRemove(EBtlEffectType type);

// Whether receiving the effect sets off a passive skill with that condition.
bool CheckExecCond(EBtlNxExecCondition inExecCond, EBtlEffectType inEffType);
// Whether the user's mind scales the effect.
bool IsApplyMenChangeEffect(EBtlEffectType inType, EBtlParamName name);
// The chain's damage-up effect of an attribute; `Invalid` for one without.
EBtlEffectType ChainDamageUpOf(GameDefine::EAttributeType attribute);

} // namespace VQX::Battle::BattleDefine
