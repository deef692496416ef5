/*
 * Answers a timeline's "Play" event with one voice line. In a battle the event's kind and the
 * battle mode are turned into a pool voice, said by the source that the cutscene's set-up has
 * assigned beforehand; elsewhere the preview cue goes straight to the sound manager.
 */
#include "game/battle/presentation/sequence/cutscene/BattlePlayOneShotVoiceEvent.h"

#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/voices/BattleVoicePool.h"
#include "game/battle/units/BattleObject.h"
#include "game/battle/units/BattleTerms.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Battle {
namespace {

using EMode = EBattleMode;
using Voice = BattleDefine::EVoiceType;

constexpr std::string_view PlayCall = "Play";

// Both nest modes share one line, and a mode without a case of its own gets the default line.
Voice WinVoiceOf(EMode mode)
{
    switch (mode) {
    case EMode::PvE:
        return Voice::Win_vP;
    case EMode::NestInvBossSingle:
    case EMode::NestInvBossMulti:
        return Voice::Win_Nest;
    case EMode::MultiRaid:
        return Voice::Win_Raid;
    default:
        return Voice::Win_Default;
    }
}

Voice EnterVoiceOf(EMode mode)
{
    switch (mode) {
    case EMode::PvE:
        return Voice::Enter_PvE;
    case EMode::NestInvBossSingle:
    case EMode::NestInvBossMulti:
        return Voice::Enter_Nest;
    case EMode::MultiRaid:
        return Voice::Enter_Raid;
    default:
        return Voice::Enter_Default;
    }
}

} // namespace

VQX_COMPONENT(BattlePlayOneShotVoiceEvent, "VQX.Battle.BattlePlayOneShotVoiceEvent");

ENUM_NAMES(BattlePlayOneShotVoiceEvent::VoiceType, Enter, Win, Leader)

void BattlePlayOneShotVoiceEvent::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, PreviewBankName, PreviewCueName, voiceType);
}

// The mode matters for Win and Enter but not for Leader: in MultiRaid, Win gives Win_Raid while
// Leader still gives Leader_Default.
Voice BattlePlayOneShotVoiceEvent::VoiceOf(VoiceType type, EMode mode)
{
    switch (type) {
    case VoiceType::Leader:
        return Voice::Leader_Default;
    case VoiceType::Win:
        return WinVoiceOf(mode);
    default:
        return EnterVoiceOf(mode);
    }
}

bool BattlePlayOneShotVoiceEvent::OnAnimationEvent(const AnimationEvent& event)
{
    if (event.call != PlayCall)
        return false;
    Play();
    return true;
}

void BattlePlayOneShotVoiceEvent::Play() const
{
    if (ShowLinks::InBattle()) {
        if (source)
            ShowLinks::PlayVoice(VoiceOf(voiceType, source->Terms().mode), source);
        // In a battle without a source nothing is said; the return keeps the preview cue out of
        // battles.
        return;
    }
    // Both names are needed, so a half-filled preview stays silent.
    if (!PreviewBankName.empty() && !PreviewCueName.empty())
        SoundManager::PlaySound(PreviewBankName, PreviewCueName, SoundManager::CH_VOICE);
}

} // namespace VQX::Battle
