/*
 * Loads the voice bank of one character's profile, plays its cues in a ring and gives it back. The
 * bank name is the shared state: Load sets it, PlayNext asks for its cues, and Release empties it,
 * so a second Release does nothing.
 */
#include "game/menus/details/ProfileVoice.h"

#include "game/core/run/Hosting.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Menu {
namespace {

// The registration has given the bank's bundle back already.
Task ReleaseBank(std::string bankName, TaskHandle loading)
{
    // Unregistering has to wait for a registration still under way, or the bank could be
    // registered after its release.
    if (loading)
        co_await loading;
    SoundManager::UnRegisterBank(bankName);
}

} // namespace

void ProfileVoice::Load(std::string characterId)
{
    characterMasterId = std::move(characterId);
    voiceBankName = characterMasterId + "_PROFILE";
    voicePlayIndex = 0;
    loading = GameManager::StartTask(SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(voiceBankName),
                                                                           voiceBankName, false, false));
}

void ProfileVoice::PlayNext()
{
    const int cueCount = SoundManager::GetCueDataNumByBank(voiceBankName);
    if (cueCount <= 0)
        return;
    SoundManager::StopSound(SoundManager::CH_VOICE);
    SoundManager::PlaySound(voiceBankName, GetVoiceCueName(voicePlayIndex), SoundManager::CH_VOICE);
    // Three cues play as 0, 1, 2 and then 0 again; the check above keeps cueCount from being zero
    // here.
    voicePlayIndex = (voicePlayIndex + 1) % cueCount;
}

TaskHandle ProfileVoice::Release()
{
    if (voiceBankName.empty())
        return {};
    SoundManager::StopSound(SoundManager::CH_VOICE);
    // The task owns its copies of the name and the handle, so it does not depend on this object
    // while it waits.
    return GameManager::StartTask(ReleaseBank(std::exchange(voiceBankName, {}), loading));
}

std::string ProfileVoice::GetVoiceCueName(int no) const
{
    return fmt::format("OGV_{}_PROFILE_{:04}", characterMasterId, no);
}

} // namespace VQX::Menu
