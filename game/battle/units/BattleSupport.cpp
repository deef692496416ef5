/*
 * Drives a support card in battle: Init makes its skills from the shared description, the queries
 * answer from the skill at index 0, and RequestAction plays the card through the sequence player.
 * Most queries return an empty or neutral value when that skill or its data row is absent. Gauge
 * costs are settled against the party's support gauge, not against a value of the card's own. Init
 * has to come before an action request, because the description names the sequence to play.
 */
#include "game/battle/units/BattleSupport.h"

#include "engine/base/Log.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleTerms.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/util/Util.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SkillEffect.h"

#include <fmt/format.h>

namespace VQX::Battle {
namespace {

using BattleDefine::EVoiceType;

// A roll of 0-99 above this picks the attack cue's first variant.
constexpr int SupportVoiceSplit = 59;
constexpr int SecondSkillRow = 1;

} // namespace

VQX_COMPONENT(BattleSupport, "VQX.Battle.BattleSupport");

void BattleSupport::Init(std::shared_ptr<BtlPartySupportDesc> supDesc, int inTeam, int /*index*/)
{
    NewFCMDWork(false);
    data = std::move(supDesc);
    team = inTeam;
    // The first row goes in first because the queries below read the skill at index 0. The second
    // is made only when the description has one.
    NewSkill(data->skill(0), data->SkillLevel(), {});
    if (data->skill(SecondSkillRow))
        NewSkill(data->skill(SecondSkillRow), data->SkillLevel(), {});
}

// Asks the party on each call instead of keeping the answer, so it follows changes in the party's
// own records.
BattleParty::EBelong BattleSupport::Belong() const
{
    const auto owner = Party();
    return owner ? owner->GetSupportBelong(this) : BattleParty::EBelong::None;
}

std::shared_ptr<MASTER_DATA_SKILL> BattleSupport::SkillData() const
{
    const auto skill = GetSkill(0);
    return skill ? skill->Data() : nullptr;
}

std::string BattleSupport::SkillIconMasterID() const
{
    const auto row = SkillData();
    return row ? row->SkillIconMasterID() : std::string();
}

std::string BattleSupport::CardPictureMasterID() const
{
    return data ? data->CardPictureMasterID() : std::string();
}

int BattleSupport::SkillForceValue() const
{
    const auto row = SkillData();
    if (!row)
        return 0;
    // Reads the force at the card's skill level, with both other indices at 0. A result of 0 can
    // mean no skill row, no force entry or a step of 0.
    const auto force = row->GetForceValueByIndex(data->SkillLevel(), 0, 0);
    return force ? force->step : 0;
}

int BattleSupport::GetUseGauge() const
{
    const auto skill = GetSkill(0);
    return skill ? skill->UseGauge() : 0;
}

// Returns whether the cost can be met, and writes only when isApplyValue is set, so the same call
// serves as a preview. With 5 in the gauge, a cost of 3 leaves 2, while a cost of 7 fails for the
// client. A client card without a party cannot pay, but an enemy card still passes.
bool BattleSupport::ConsumeGauge(int value, bool isApplyValue)
{
    const auto owner = Party();
    if (!owner)
        return !IsClientTeam();
    const int rest = owner->SupportGauge() - value;
    // The enemy may play a card it cannot pay for; its gauge stays as it is.
    if (rest < 0)
        return !IsClientTeam();
    if (isApplyValue)
        owner->SetSupportGauge(rest);
    return true;
}

bool BattleSupport::RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime)
{
    // The two refusal acts go to the base class and a real action is played here; other acts are
    // declined without touching the request.
    switch (actionType) {
    case EBattleActionType::NoGauge:
    case EBattleActionType::NoTarget:
        return BattleObject::RequestAct(actionType, std::move(req), startTime);
    case EBattleActionType::Action:
        return RequestAction(std::move(req), startTime);
    default:
        return false;
    }
}

bool BattleSupport::RequestAction(std::shared_ptr<BattlePerformance> req, float startTime)
{
    // A performance already in hand is kept, and the new request is turned down unchanged.
    if (PerfReq() || !req)
        return false;
    if (!req->Skill) {
        Log::Error("BattleSupport.RequestAction");
        // A request without a skill is marked done though nothing was played, and the card stays
        // free for the next one.
        req->isDone = true;
        return false;
    }
    // Keeps its own copy of the pointer, since req is moved away when the sequence starts.
    perfRequest = req;
    DescribeAction({.sourceMasterId = data->SupportCharaMasterID(), .skill = data->skill(0)});
    StartSequence(std::move(req), data->SkillSequenceID(), startTime);
    return true;
}

bool BattleSupport::GetVoiceCue(VoiceCue& out, EVoiceType voiceType)
{
    // The result is cleared before the type is tested, so a refused voice type leaves no cue from
    // an earlier call.
    out = {};
    if (voiceType != EVoiceType::SupportExec_Attack && voiceType != EVoiceType::SupportExec_Buff &&
        voiceType != EVoiceType::SupportExec_Default && voiceType != EVoiceType::SupportDraw_Default)
        return false;
    const std::string soundId = data ? data->SkillSoundID() : std::string();
    out.bank =
        BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Support, soundId, 0, Terms().seasonEventCode);
    const std::string prefix = fmt::format("IGV_{}", soundId);
    // Both random cues share one split: 60 to 99 gives variant 00, and 0 to 59 gives 02 for an
    // attack or 01 for a buff. The roll is drawn for the default cues as well, which ignore it.
    const int roll = Util::GetRandomInt(0, 100);
    switch (voiceType) {
    case EVoiceType::SupportExec_Attack:
        out.cue = fmt::format("{}_SUPSKILL_{:02}", prefix, roll > SupportVoiceSplit ? 0 : 2);
        break;
    case EVoiceType::SupportExec_Buff:
        out.cue = fmt::format("{}_SUPSKILL_{:02}", prefix, roll <= SupportVoiceSplit ? 1 : 0);
        break;
    case EVoiceType::SupportExec_Default:
        out.cue = prefix + "_SUPSKILL_00";
        break;
    default:
        out.cue = prefix + "_SUPDRAW_00";
        break;
    }
    return !out.cue.empty();
}

void BattleSupport::ResetCmdSel()
{
    cmdSelType = CmdSelType::None;
    cmdSelTargetObj = nullptr;
}

bool BattleSupport::IsSklUseCond() const
{
    const auto row = SkillData();
    return row && BtlSkillNx::IsSklUseCond(const_cast<BattleSupport*>(this), row->UseCond());
}

bool BattleSupport::IsSklSingle() const
{
    const auto row = SkillData();
    // Only the first target parameter decides; a skill without one does not count as single.
    const auto target = row ? row->GetTargetParam(0) : std::nullopt;
    return target && target->range == EBtlNxTargetRange::Single;
}

bool BattleSupport::GetSelectableTargets(std::vector<Ref<BattleObject>>& list) const
{
    return GetSelectableTargets(0, list);
}

// Without a skill the list stays as it was passed in, and the return value only tells whether it
// holds anything, so start with an empty list.
bool BattleSupport::GetSelectableTargets(int skillEffectIndex, std::vector<Ref<BattleObject>>& list) const
{
    const auto skill = GetSkill(0);
    if (skill)
        skill->GetSelectableTargets(skillEffectIndex, const_cast<BattleSupport*>(this), list);
    return !list.empty();
}

void BattleSupport::GetRangeTargets(std::vector<Ref<BattleObject>>& list) const
{
    if (const auto skill = GetSkill(0))
        skill->GetRangeTargets(0, const_cast<BattleSupport*>(this), nullptr, list);
}

EBtlNxTargetTeam BattleSupport::GetRangeTargetSelect() const
{
    const auto skill = GetSkill(0);
    return skill ? skill->GetRangeTargetTeamSelect(0) : EBtlNxTargetTeam::Invalid;
}

} // namespace VQX::Battle
