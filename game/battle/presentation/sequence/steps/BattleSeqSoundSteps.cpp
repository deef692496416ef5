/*
 * Plays the sound effect and voice steps. An effect goes to the music player or through the
 * battle's playSound hook, on a channel chosen from the step or its bank name. A voice step first
 * settles on a target, then on a voice type, and passes both to the voice pool through ShowLinks.
 * Each step asks for its sound and ends without waiting for it to finish.
 */
#include "game/battle/presentation/sequence/steps/BattleSeqSoundSteps.h"

#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleUnit.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Battle {
namespace {

using Result = BattleSeq_Base::EUpdateResult;
using VoiceKind = BattleDefine::EVoiceType;

// These two must stay equal to ECh::SE and ECh::VOICE, as Channel() returns either a cast ECh or
// one of them.
constexpr int ChannelSE = 1;
constexpr int ChannelVoice = 2;

// The battle's voice pool decides who speaks and which of a frame's voices is heard.
void PlayVoice(VoiceKind kind, const Ref<BattleObject>& speaker, std::string cue = {})
{
    ShowLinks::PlayVoice(kind, speaker, std::move(cue));
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_SE, "SE");
ENGINE_KIND(BattleSeq_Base, BattleSeq_Voice, "Voice");

ENUM_NAMES(BattleSeq_SE::ECh, FromBankName, BGM, SE, VOICE)
ENUM_NAMES(BattleSeq_Voice::ETarget, Source, Target)
ENUM_NAMES(BattleSeq_Voice::EVoiceType, Invalid, Attack, Win, Leader, Enter, __07, Lose, LosePullout, LoseRaid)

int BattleSeq_SE::Channel() const
{
    if (ch != ECh::FromBankName)
        return static_cast<int>(ch);
    // The prefix decides, case included: the default bank "SE_CMN_BTL" gives 1, and a bank
    // starting with "VO_" gives 2.
    return bankName.starts_with("VO_") ? ChannelVoice : ChannelSE;
}

Result BattleSeq_SE::UpdateFCMD(Ref<BattleObject>, float)
{
    if (bankName.empty() || cueName.empty())
        return Result::Ok;
    // Music is played by its cue alone, so `ch` has no effect for such a bank.
    if (bankName.starts_with("BGM")) {
        SoundManager::PlayBGM(cueName, 0);
        return Result::Ok;
    }
    // The hook may be unset; the effect is then dropped and the step still ends.
    if (const auto& play = GetBattleObjectPresentation().playSound)
        play(bankName, cueName, Channel());
    return Result::Ok;
}

void BattleSeq_SE::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, bankName, cueName, ch);
}

void BattleSeq_Voice::Process(const Ref<BattleObject>&, const Ref<BattleObject>& target) const
{
    // Tested before anything else, so even the Lose voices, which pass no speaker on, need a
    // target to be heard.
    if (!target)
        return;
    // A direct type wins over voiceType, and it is the only case in which directCueName is used.
    if (directVoiceType != VoiceKind::Invalid)
        return PlayVoice(directVoiceType, target, directCueName);
    switch (voiceType) {
    case EVoiceType::Leader:
        return PlayVoice(VoiceKind::Leader_Default, target);
    case EVoiceType::Enter:
        return PlayVoice(VoiceKind::Enter_Default, target);
    case EVoiceType::Lose:
        return PlayVoice(VoiceKind::Lose_Default, nullptr);
    case EVoiceType::LosePullout:
        return PlayVoice(VoiceKind::Lose_RaidPullout, nullptr);
    case EVoiceType::LoseRaid:
        return PlayVoice(VoiceKind::Lose_Raid, nullptr);
    // Invalid, Attack, Win and __07 play nothing.
    default:
        return;
    }
}

Result BattleSeq_Voice::UpdateFCMD(Ref<BattleObject> source, float)
{
    // A direct target makes targetType irrelevant. Otherwise the first of the performance's
    // targets speaks, or the source if it is a unit; an empty list or another kind of source
    // leaves null, and Process stays silent.
    Ref<BattleObject> target = directTarget;
    if (!target && targetType == ETarget::Target) {
        const std::shared_ptr<Objects> targets = GetPerfTargets(source, ETargetBase::Target);
        target = targets->empty() ? nullptr : targets->front();
    } else if (!target && targetType == ETarget::Source) {
        target = source.As<BattleUnit>();
    }
    Process(source, target);
    return Result::Ok;
}

void BattleSeq_Voice::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    // The direct fields aren't listed, since they are filled in code.
    FIELDS(fields, targetType, voiceType);
}

} // namespace VQX::Battle
