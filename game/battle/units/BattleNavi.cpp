/*
 * Lets the navigator take part in a battle: it accepts plain actions, pays from the party's
 * support gauge and names its voice cues for raid occasions. An accepted action is described to
 * the sequence work first and then started through the base class, which holds the performance
 * until it is reset.
 */
#include "game/battle/units/BattleNavi.h"

#include "engine/base/Log.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleTerms.h"
#include "game/battle/units/BattleVoices.h"

#include <fmt/format.h>

namespace VQX::Battle {
namespace {

using BattleDefine::EVoiceType;

// The line number of each raid occasion the navigator speaks on.
int NaviLineOf(EVoiceType voiceType)
{
    switch (voiceType) {
    case EVoiceType::Lose_RaidPullout:
        return 0;
    case EVoiceType::Lose_Raid:
        return 1;
    case EVoiceType::Navi_OpenEmergency:
        return 3;
    case EVoiceType::Navi_Win:
        return 5;
    default:
        return -1;
    }
}

} // namespace

VQX_COMPONENT(BattleNavi, "VQX.Battle.BattleNavi");

void BattleNavi::Init(std::string id, int inTeam, int /*index*/)
{
    NewFCMDWork(false);
    masterId = std::move(id);
    team = inTeam;
}

bool BattleNavi::RequestAct(EBattleActionType actionType, std::shared_ptr<BattlePerformance> req, float startTime)
{
    // Other kinds of act are refused before the request is moved or marked.
    return actionType == EBattleActionType::Action && RequestAction(std::move(req), startTime);
}

bool BattleNavi::RequestAction(std::shared_ptr<BattlePerformance> req, float startTime)
{
    if (PerfReq() || !req)
        return false;
    if (!req->Skill) {
        Log::Error("BattleNavi.RequestAction");
        // A request without a skill is marked done as well as refused, so it does not stay
        // pending.
        req->isDone = true;
        return false;
    }
    // The skill is set to a null pointer rather than left unset, which clears the skill in the
    // work instead of keeping the last one. No performance is held yet, so this reaches the
    // navigator's own work.
    DescribeAction({.sourceMasterId = masterId, .skill = std::shared_ptr<MASTER_DATA_SKILL>()});
    // No sequence has an empty name: the player ends the action at once and marks it done.
    StartSequence(std::move(req), std::string(), startTime);
    return true;
}

bool BattleNavi::ConsumeGauge(int value, bool isApplyValue)
{
    const auto owner = Party();
    // Only the client's team pays; for other teams, or without a party, the cost counts as met.
    if (!IsClientTeam() || !owner)
        return true;
    // With a gauge of 100, a cost of 30 leaves 70 and succeeds, while a cost of 120 gives -20 and
    // is refused with the gauge untouched. Without isApplyValue the call only checks.
    const int rest = owner->SupportGauge() - value;
    if (rest < 0)
        return false;
    if (isApplyValue)
        owner->SetSupportGauge(rest);
    return true;
}

bool BattleNavi::GetVoiceCue(VoiceCue& out, EVoiceType voiceType)
{
    out = {};
    const int line = NaviLineOf(voiceType);
    if (line < 0)
        return false;
    out.bank = BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Navi, masterId, 0, Terms().seasonEventCode);
    if (out.bank.empty())
        return false;
    out.cue = fmt::format("IGV_{}_{:02}_RAID_BATTLE_{:02}", masterId, line, 0);
    return true;
}

} // namespace VQX::Battle
