/*
 * Finds the bank that holds a cue, and starts or stops the music with a fade. The music functions
 * set the channel's fade time before they play or stop, because those calls take no time
 * themselves.
 */
#include "game/story/commands/StorySound.h"

#include "game/resources/sound/SoundManager.h"
#include "game/story/script/CScriptAnalizerInterpreter.h"

namespace VQX::Adv {

std::string FindBankOfCue(const CScriptAnalizerInterpreter& interpreter, const std::string& cueName)
{
    for (const std::string& bankName : interpreter.nowAnalizerData()->SoundBankList()) {
        if (SoundManager::HasCueByBank(bankName, cueName))
            return bankName;
    }
    return {};
}

void PlayMusic(const std::string& cueName, float fadeSeconds)
{
    SoundManager::SetFadeInTime(SoundManager::CH_BGM, ToMilliseconds(fadeSeconds));
    SoundManager::PlayBGM(cueName);
}

void StopMusic(float fadeSeconds)
{
    SoundManager::SetFadeOutTime(SoundManager::CH_BGM, ToMilliseconds(fadeSeconds));
    SoundManager::StopSound(SoundManager::CH_BGM);
}

int ToMilliseconds(float seconds)
{
    // 1.5 seconds become 1500.
    return ToInt(seconds * 1000);
}

} // namespace VQX::Adv
