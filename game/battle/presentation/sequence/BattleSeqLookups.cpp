/*
 * Finds presentation parameter rows by code, hash or effect type. Each lookup asks SeqParam or
 * SkillParam for the asset in force and scans its rows in order, so a change of asset takes effect
 * at the next call. A miss gives the first row for attacks, hits and units passed as objects, but
 * null for spring bones, skill effects and units passed by id. The returned pointers lead into the
 * asset's own row lists.
 */
#include "game/battle/presentation/sequence/BattleSeqLookups.h"

#include "engine/base/PerRun.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/units/BattleUnit.h"

#include <algorithm>

namespace VQX::Battle::BattleSeqLookups {
namespace {

// The fallback pair, used while ShowLinks has no parameters to give.
struct Params {
    Asset<BattleSeqParam::Data> seq;
    Asset<BattleSkillParam> skill;
};
PerRun<Params> params;

// The first match wins when rows share a key. An empty list gives null even with isFirstDefault.
template <class Row, class Test>
const Row* FirstOr(const std::vector<Row>& rows, Test test, bool isFirstDefault)
{
    const auto found = std::ranges::find_if(rows, test);
    if (found != rows.end())
        return &*found;
    return isFirstDefault && !rows.empty() ? &rows.front() : nullptr;
}

// An empty id ends the search early, so it cannot match a row whose code is empty.
const BattleSeqParam::UnitParam* UnitRowOf(std::string_view id)
{
    const BattleSeqParam::Data* data = SeqParam();
    if (!data || id.empty())
        return nullptr;
    return FirstOr(data->units, [id](const auto& row) { return row.code == id; }, false);
}

} // namespace

void SetParams(Asset<BattleSeqParam::Data> seqParam, Asset<BattleSkillParam> skillParam)
{
    params->seq = std::move(seqParam);
    params->skill = std::move(skillParam);
}

// The battle's own, once its common resource has loaded; else what was handed over.
const BattleSeqParam::Data* SeqParam()
{
    const BattleSeqParam::Data* own = ShowLinks::SeqParams();
    return own ? own : params->seq.Get();
}

const BattleSkillParam* SkillParam()
{
    const BattleSkillParam* own = ShowLinks::SkillParams();
    return own ? own : params->skill.Get();
}

// The first-row default is applied at the end and not in UnitRowOf, or a miss on the model would
// hide the character's row.
const BattleSeqParam::UnitParam* GetSeqParam_Unit(BattleObject& obj)
{
    const BattleSeqParam::Data* data = SeqParam();
    if (!data || data->units.empty())
        return nullptr;
    if (const auto* unit = dynamic_cast<BattleUnit*>(&obj); unit && unit->DataPtr()) {
        if (const auto* row = UnitRowOf(unit->Data().ModelMasterID()))
            return row;
        if (const auto* row = UnitRowOf(unit->Data().CharacterMasterID()))
            return row;
    }
    return &data->units.front();
}

const BattleSeqParam::UnitParam* GetSeqParam_Unit(std::string_view id)
{
    return UnitRowOf(id);
}

const BattleSeqParam::AtkParam* GetSeqParam_Atk(std::string_view animClipName)
{
    const BattleSeqParam::Data* data = SeqParam();
    if (!data)
        return nullptr;
    // No clip name searches for hash 0, and falls to the first row unless some row carries that
    // hash.
    const int hash = animClipName.empty() ? 0 : BattleDefine::StringToHash(animClipName);
    return FirstOr(data->atks, [hash](const auto& row) { return row.codeHash == hash; }, true);
}

const BattleSeqParam::HitParam* GetSeqParam_Hit(int codeHash)
{
    const BattleSeqParam::Data* data = SeqParam();
    if (!data)
        return nullptr;
    return FirstOr(data->hits, [codeHash](const auto& row) { return row.codeHash == codeHash; }, true);
}

// The defaults are static because the returned reference must outlive the call.
const BattleSeqParam::TimingParam& GetSeqParam_Timing()
{
    static const BattleSeqParam::TimingParam defaults;
    const BattleSeqParam::Data* data = SeqParam();
    return data && !data->timings.empty() ? data->timings.front() : defaults;
}

const BattleSeqParam::SpringBoneParam* GetSeqParam_SpringBone(int codeHash)
{
    const BattleSeqParam::Data* data = SeqParam();
    if (!data)
        return nullptr;
    return FirstOr(data->springs, [codeHash](const auto& row) { return row.codeHash == codeHash; }, false);
}

const BattleSkillParam::SEDResParam* GetSkillParam_Sed(EBtlEffectType effType)
{
    const BattleSkillParam* skill = SkillParam();
    if (!skill)
        return nullptr;
    return FirstOr(skill->seds, [effType](const auto& row) { return row.effType == effType; }, false);
}

} // namespace VQX::Battle::BattleSeqLookups
