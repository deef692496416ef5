#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/skills/BattleSkillParam.h"

#include <string_view>

// The battle's presentation parameters as the steps look them up: per-model rows, hits, timings, attack motions,
// spring bones and skill-effect displays. The battle hands over the assets of its common resource once they load.
namespace VQX::Battle::BattleSeqLookups {

void SetParams(Asset<BattleSeqParam::Data> seqParam, Asset<BattleSkillParam> skillParam);
const BattleSeqParam::Data* SeqParam();
const BattleSkillParam* SkillParam();

// The row of the unit's model, else of its character; the first row for anything else.
const BattleSeqParam::UnitParam* GetSeqParam_Unit(BattleObject& obj);
const BattleSeqParam::UnitParam* GetSeqParam_Unit(std::string_view id);
// The row of the clip; the first row when none has its hash.
const BattleSeqParam::AtkParam* GetSeqParam_Atk(std::string_view animClipName);
const BattleSeqParam::HitParam* GetSeqParam_Hit(int codeHash);
// Defaults when there are no parameters.
const BattleSeqParam::TimingParam& GetSeqParam_Timing();
const BattleSeqParam::SpringBoneParam* GetSeqParam_SpringBone(int codeHash);
const BattleSkillParam::SEDResParam* GetSkillParam_Sed(EBtlEffectType effType);

} // namespace VQX::Battle::BattleSeqLookups
