#pragma once

#include "game/core/define/EffectType.h"
#include "game/core/define/SkillTypes.h"
#include "game/core/define/UnitTypes.h"

// Between the parameters of the menus, those of the battle, and the effects that change them. Each conversion gives
// Invalid where there is no counterpart.
namespace VQX::Battle::BattleDefine {

EBtlParamName GetBtlParamNameFromUnitParameterType(GameDefine::EUnitParameterType type);
GameDefine::EUnitParameterType GetUnitParameterTypeFromBtlParamName(EBtlParamName name);
EBtlEffectType GetBtlEffTypeFromBtlParamName(EBtlParamName name, bool isPermanent, bool isBuff);

} // namespace VQX::Battle::BattleDefine
