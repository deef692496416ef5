/*
 * Plays the title's music, start sound and voice call, and loads and releases the banks behind the
 * last two. RegisterBanks picks the caller and so names the bank that _titleCallPlay and
 * ReleaseBanks use later. ComeBack switches the sound set, then registers the banks, then starts
 * the music again.
 */
#include "game/title/TitleSounds.h"

#include "engine/base/Strings.h"
#include "game/core/save/UserTempSave.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/SoundSets.h"

#include <fmt/format.h>

namespace VQX::Title {
namespace {

constexpr const char* TitleSong = "38_sys_title_song";
constexpr int CallerCount = 24; // "OVRA_0000" to "OVRA_0023"
constexpr float CallDelaySeconds = 1;
constexpr int FirstCue = 0;

} // namespace

void TitleSounds::PlayMusic()
{
    const std::string ownCue = GameManager::UserTempSave_TitleBGM();
    // Starting the player's cue is also the test of it: a result of 0 selects the title song.
    const std::string cue = SoundManager::PlayBGM(ownCue) != 0 ? ownCue : TitleSong;
    // A cue that the test has just started is not started twice.
    if (!SoundManager::IsPlay(cue))
        SoundManager::PlayBGM(cue);
}

void TitleSounds::PlayStart()
{
    SoundManager::PlaySound(SE_BANK, FirstCue, SoundManager::CH_SE);
}

Task TitleSounds::RegisterBanks()
{
    callerId = fmt::format("OVRA_{:04}", Util::GetRandomInt(0, CallerCount));
    titleCallBankName = "TITLE_CALL_" + callerId;
    // Side by side: neither needs the other.
    const auto call = SoundManager::RegisterBankInStreamingAsset(titleCallBankName);
    const auto effects = SoundManager::RegisterBankInStreamingAsset(SE_BANK);
    co_await WaitUntil([&] { return call.IsDone() && effects.IsDone(); });
    hasOwnBanks = SoundManager::IsRegisteredBank(SE_BANK);
}

Task TitleSounds::ComeBack()
{
    // There is nothing to bring back if the effects never loaded or are still registered.
    if (!hasOwnBanks || SoundManager::IsRegisteredBank(SE_BANK))
        co_return;
    co_await GameManager::ChangeSoundReference(true);
    co_await RegisterBanks();
    PlayMusic();
}

void TitleSounds::ReleaseBanks() const
{
    if (SoundManager::IsRegisteredBank(titleCallBankName))
        SoundManager::UnRegisterBank(titleCallBankName);
    SoundManager::UnRegisterBank(SE_BANK);
}

Task TitleSounds::_titleCallPlay()
{
    co_await WaitSeconds(CallDelaySeconds);
    // Checked after the delay, so a caller chosen during the wait still counts.
    if (titleCallBankName.empty())
        co_return;

    const std::optional<int> line = Strings::ParseInt(GameManager::UserTempSave_TitleVo());
    const std::string cue = line ? fmt::format("OGV_{}_TITLE_{:04}", callerId, *line) : "";
    if (line && SoundManager::HasCueByBank(titleCallBankName, cue))
        SoundManager::PlaySound(titleCallBankName, cue, SoundManager::CH_BGM);
    else
        SoundManager::PlaySound(titleCallBankName, FirstCue, SoundManager::CH_BGM);
}

} // namespace VQX::Title
