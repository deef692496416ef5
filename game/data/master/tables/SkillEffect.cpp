/*
 * Stores the effects of skills and turns their strength steps into battle numbers. A strength list
 * is found by an ID built from effect type and kind, and GetForceParam then reads the value of one
 * step from it. Loading a list can also raise the shared step ceiling, so FORCE_MAX depends on
 * which lists have been loaded before it is called.
 */
#include "game/data/master/tables/SkillEffect.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/SkillRows.h"

#include <algorithm>

namespace VQX {

using Battle::EBtlEffectType;

namespace {

struct StrengthCeiling {
    int steps = 50;
};

PerRun<StrengthCeiling> ceiling;

} // namespace

void MASTER_DATA_SKILL_EFFECT::SetData(const ResponseMasterDataSkillEffect& row)
{
    SkillEffectMasterID = row.skill_effect_master_id;
    Keep = static_cast<Battle::EBtlSklTokenDuration>(row.keep);
    Turn = row.turn;
    team = static_cast<Battle::EBtlNxTargetTeam>(row.t000);
    select = static_cast<Battle::EBtlNxTargetSelect>(row.t001);
    range = static_cast<Battle::EBtlNxTargetRange>(row.t002);
    ev = row.ev;
    for (int position = 0; position < EFFECTTYPE_NUM; ++position) {
        et[position] = static_cast<EBtlEffectType>(row.et[position]);
        ec.Set(position, static_cast<Battle::EBtlEffCond>(row.ec[position]));
    }
}

int MASTER_DATA_SKILL_EFFECT::GetEffectIndex(EBtlEffectType type) const
{
    // Types may repeat, and the first position wins. The -1 for a missing type is passed on as a
    // position by GetForceValueByEffect and GetCond.
    const auto found = std::ranges::find(et, type);
    return found == et.end() ? -1 : static_cast<int>(found - et.begin());
}

int MASTER_DATA_SKILL_EFFECT_FORCE::FORCE_MAX()
{
    return ceiling->steps;
}

std::string MASTER_DATA_SKILL_EFFECT_FORCE::GetSEFID(EBtlEffectType type, int kind)
{
    if (type == EBtlEffectType::Invalid)
        return {};
    // Type 7 with kind 0 gives SEF_007_0; a type of four digits is written in full.
    return fmt::format("SEF_{:03}_{}", static_cast<int>(type), kind);
}

std::shared_ptr<MASTER_DATA_SKILL_EFFECT_FORCE>
MASTER_DATA_SKILL_EFFECT_FORCE::GetMasterData_SkillEffectForce(EBtlEffectType type, int kind)
{
    return GameManager::GetMasterSack().GetSkillEffectForceMaster(GetSEFID(type, kind));
}

bool MASTER_DATA_SKILL_EFFECT_FORCE::IsForceParam(EBtlEffectType type, int kind)
{
    return GetMasterData_SkillEffectForce(type, kind) != nullptr;
}

int MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(EBtlEffectType type, int step, int kind)
{
    if (const auto list = GetMasterData_SkillEffectForce(type, kind))
        return list->GetForce(step);

    Log::Error("強度データがありません!{}({})", static_cast<int>(type), NameOf(type));
    return 0;
}

void MASTER_DATA_SKILL_EFFECT_FORCE::SetData(const ResponseMasterDataSkillEffectForce& row)
{
    SkillEffectForceMasterID = row.sef_master_id;
    // The numbered values count only when the row's own list is empty; the two are never merged.
    if (row.f.empty())
        forces.assign(row.numberedForces.begin(), row.numberedForces.end());
    else
        forces.assign(row.f.begin(), row.f.end());
    // The ceiling only rises here, so a shorter list loaded later does not lower it.
    ceiling->steps = std::max(ceiling->steps, static_cast<int>(forces.size()));
}

int MASTER_DATA_SKILL_EFFECT_FORCE::GetForce(int step) const
{
    // Step 1 is the first element. Step 0 must be stopped here, because subtracting 1 from an
    // unsigned zero would give a huge index.
    if (step < 1 || forces.empty())
        return 0;

    // With 50 values, step 60 is cut to 50 and reads index 49.
    const int value = forces[std::min<size_t>(step, forces.size()) - 1]();
    return value > 0 ? value : forces.front()();
}

} // namespace VQX
