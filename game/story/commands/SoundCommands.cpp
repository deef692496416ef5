// Music and sound effects. A fade time stays with its channel until it is set again.

#include "game/resources/sound/SoundManager.h"
#include "game/story/commands/StorySound.h"
#include "game/story/script/CommandTable.h"

namespace VQX::Adv::CScriptCommand {
namespace {

using std::string;

void PlayEffect(const Interpreter& interpreter, const string& cueName, int channel, bool loops)
{
    // A cue that none of the script's banks holds is passed over silently, and nothing is played.
    if (const string bankName = FindBankOfCue(interpreter, cueName); !bankName.empty())
        SoundManager::PlaySound(bankName, cueName, channel, loops);
}

void PLAY_BGM(Interpreter&, string cueName, float fadeSeconds)
{
    PlayMusic(cueName, fadeSeconds);
}
STORY_COMMAND(PLAY_BGM);

void STOP_BGM(Interpreter&, float fadeSeconds)
{
    StopMusic(fadeSeconds);
}
STORY_COMMAND(STOP_BGM);

void PLAY_SE(Interpreter& interpreter, string cueName, bool loops)
{
    // Plain effects use CH_SE and fading ones CH_SE_ADV, so a fade time set for the latter does
    // not carry over to this command.
    PlayEffect(interpreter, cueName, SoundManager::CH_SE, loops);
}
STORY_COMMAND(PLAY_SE);

void STOP_SE(Interpreter&, string cueName)
{
    SoundManager::Stop(cueName);
}
STORY_COMMAND(STOP_SE);

void PLAY_SE_FADE(Interpreter& interpreter, string cueName, bool loops, float fadeSeconds)
{
    // The fade time belongs to the channel, not to the cue, so it must be set before the play call
    // for this cue to start with it.
    SoundManager::SetFadeInTime(SoundManager::CH_SE_ADV, ToMilliseconds(fadeSeconds));
    PlayEffect(interpreter, cueName, SoundManager::CH_SE_ADV, loops);
}
STORY_COMMAND(PLAY_SE_FADE);

void STOP_SE_FADE(Interpreter&, string cueName, float fadeSeconds)
{
    // Sets the fade on the channel that PLAY_SE_FADE plays on, again ahead of the call that uses
    // it.
    SoundManager::SetFadeOutTime(SoundManager::CH_SE_ADV, ToMilliseconds(fadeSeconds));
    SoundManager::StopCh(cueName);
}
STORY_COMMAND(STOP_SE_FADE);

void WAIT_SE(Interpreter& interpreter, string cueName)
{
    // Goes by cue name and not by channel, so one function can serve both script commands
    // registered below.
    interpreter.WaitWhile([cueName] { return SoundManager::IsPlay(cueName); });
}
STORY_COMMAND(WAIT_SE);
STORY_COMMAND_NAMED("WAIT_SE_FADE", WAIT_SE);

} // namespace
} // namespace VQX::Adv::CScriptCommand
