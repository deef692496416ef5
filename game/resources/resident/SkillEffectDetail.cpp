/*
 * Finds how a type of skill effect is shown and classed. Details set for the current thread win
 * outright, then the battle's lookup if one is installed, then the resident one. The result is a
 * pointer into the details themselves, so it is good only while they stay loaded and unchanged.
 */
#include "game/resources/resident/SkillEffectDetail.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <utility>

namespace VQX::Battle {
namespace {

struct DetailSources {
    SkillEffectDetailSource resident;
    SkillEffectDetailSource battle;
};

PerRun<DetailSources> sources;

thread_local const SkillEffectDetailData* threadDetails = nullptr;

} // namespace

ENGINE_DATA_ASSET(SkillEffectDetailData, "SkillEffectDetailData");

void SEDParam::ListFields(Fields& fields)
{
    FIELDS(fields, sed_master_id, disp_text_id, icon0, icon1, pop0, pop1, eff0_name, eff0_place, eff1_name, eff1_place,
           se0_bank, se0_cue, pop_ord, bits, effType);
}

void SkillEffectDetailData::ListFields(Fields& fields)
{
    FIELDS(fields, data);
}

const SEDParam* SkillEffectDetailData::Find(EBtlEffectType type) const
{
    const auto found = std::ranges::find(data, type, &SEDParam::effType);
    return found == data.end() ? nullptr : &*found;
}

void SetResidentSkillEffectDetails(SkillEffectDetailSource source)
{
    sources->resident = std::move(source);
}

void SetBattleSkillEffectDetails(SkillEffectDetailSource source)
{
    sources->battle = std::move(source);
}

const SEDParam* FindSkillEffectDetail(EBtlEffectType type)
{
    if (threadDetails)
        return threadDetails->Find(type);
    // Chosen by whether a battle lookup is installed, not by whether it knows the type. A type
    // that the battle's details lack gives null even if the resident ones have it.
    const SkillEffectDetailSource& source = sources->battle ? sources->battle : sources->resident;
    return source ? source(type) : nullptr;
}

// Only the address of `details` is kept, so they must outlive this object. Nested ones must go in
// reverse order, on the same thread.
ThreadSkillEffectDetails::ThreadSkillEffectDetails(const SkillEffectDetailData& details)
    : previous(std::exchange(threadDetails, &details))
{}

ThreadSkillEffectDetails::~ThreadSkillEffectDetails()
{
    threadDetails = previous;
}

} // namespace VQX::Battle
