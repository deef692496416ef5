/*
 * Plays cues from loaded banks on a fixed set of channels, each with its own player. The static
 * methods reach the current manager through `instance`, and without one they start nothing. A play
 * points the channel's player at a bank, starts the cue and records the playback, whose number
 * later serves to stop, pause or query it. Volumes belong to categories rather than channels and
 * need a registered project first.
 */
#include "game/resources/sound/SoundManager.h"
#include "game/resources/sound/ConfigVolumes.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/GameObject.h"
#include "game/core/save/Config.h"

namespace VQX {
namespace {

using PlayState = SoundManager::PlayBackManager::PlayState;

// Indexed by channel, in the order of ESoundCh. VOICE and VOICE2 share one category, and so do SE
// and SE_ADV, so a volume set on one channel of a pair holds for the other too.
constexpr std::array<const char*, SoundManager::SOUND_PLAYER_MAX> CategoryOfChannel = {
    SoundManager::CATEGORY_BGM, SoundManager::CATEGORY_SE, SoundManager::CATEGORY_VOICE, SoundManager::CATEGORY_VOICE,
    SoundManager::CATEGORY_SE};
constexpr const char* BankNotFound = "SoundManager:_playSound:not find bank!![{0}]";

PerRun<Ref<SoundManager>> instance;

} // namespace

void ApplyConfigVolumes(const PrefsData::DATA_CONFIG& config)
{
    // Three calls cover all the categories in use. SetVolume drops them while no project is
    // registered, so the volumes have to be applied again once there is one.
    SoundManager::SetVolume(SoundManager::CH_BGM, config.BgmVolume);
    SoundManager::SetVolume(SoundManager::CH_SE, config.SeVolume);
    SoundManager::SetVolume(SoundManager::CH_VOICE, config.VoiceVolume);
}

VQX_COMPONENT(SoundManager, "VQX.Sound.SoundManager");
ENUM_NAMES(SoundManager::ESoundCh, BGM, SE, VOICE, VOICE2, SE_ADV)

Ref<SoundManager> SoundManager::Instanse()
{
    return *instance;
}

// A second manager stays idle, and the first goes on.
void SoundManager::OnCreate()
{
    if (*instance)
        return;
    // The manager becomes the current one only after this loop, so PlayerOf does not hand out a
    // player that is yet to be made.
    for (int channel = 0; channel < SOUND_PLAYER_MAX; ++channel)
        players[channel] =
            GameObject::Create(fmt::format("Player_CH_{}", channel), GetGameObject())->AddComponent<SoundPlayer>();
    *instance = this;
}

void SoundManager::OnDestroy()
{
    // An idle second manager must not take the banks and the project away from the first.
    if (*instance != Ref<SoundManager>(this))
        return;
    UnRegisterBankAll();
    Audio::UnregisterProject();
}

int SoundManager::PlaySound(const std::string& bankName, const std::string& cueName, int channel, bool loop)
{
    const Ref<SoundPlayer> player = PlayerOf(channel);
    if (!player)
        return 0;
    // Tested before the player is touched, so an unknown bank neither stops the channel nor
    // changes its loop setting.
    if (!FindLoadedDataBank(bankName)) {
        Log::Warning(BankNotFound, bankName);
        return 0;
    }
    // A change of the loop setting stops what the channel plays. With the same setting nothing is
    // stopped here.
    if (player->Loop() != loop)
        player->Stop();
    player->SetLoop(loop);
    return _playSound(bankName, cueName, channel);
}

int SoundManager::PlaySound(const std::string& bankName, int cueIndex, int channel, bool)
{
    if (!PlayerOf(channel))
        return 0;
    const auto bank = FindLoadedDataBank(bankName);
    if (!bank) {
        Log::Error("SoundManager:_playSound:not find bank!!");
        return 0;
    }
    const std::vector<std::string> cueNames = bank->GetCueNameList();
    if (cueIndex < 0 || cueIndex >= std::ssize(cueNames))
        return 0;
    PlayerOf(channel)->SetCueSheet(bankName);
    // The name is recorded although the cue is played by index, so the searches by name find this
    // playback too.
    return Instanse()->playBacks.Record({channel, bankName, cueNames[cueIndex], PlayerOf(channel)->Play(cueIndex)});
}

// Searches only banks named "BGM_...", in order of registration, and plays from the first that has
// the cue.
int SoundManager::PlayBGM(const std::string& cueName, int channel)
{
    for (const auto& bank : Banks()) {
        if (bank->isBGM() && bank->HasCue(cueName))
            return _playSound(bank->Name(), cueName, channel);
    }
    return 0;
}

int SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI kind, int channel)
{
    // None (-1) turns into the largest size_t, so the one comparison below refuses it along with
    // values past the end of the list.
    const auto index = static_cast<size_t>(kind);
    if (index >= SoundDefine::SECmnCueList.size())
        return 0;
    return _playSound(SoundDefine::SE_CMN_SYS_BANK_NAME, SoundDefine::SECmnCueList[index], channel);
}

// Leaves the channel's loop setting alone, so PlayBGM and PlaySECmnUI play with whatever the last
// PlaySound by cue name set.
int SoundManager::_playSound(const std::string& bankName, const std::string& cueName, int channel)
{
    const Ref<SoundPlayer> player = PlayerOf(channel);
    if (!player)
        return 0;
    if (!FindLoadedDataBank(bankName)) {
        Log::Error(BankNotFound, bankName);
        return 0;
    }
    player->SetCueSheet(bankName);
    return Instanse()->playBacks.Record({channel, bankName, cueName, player->Play(cueName)});
}

void SoundManager::StopSound(int channel)
{
    if (const Ref<SoundPlayer> player = PlayerOf(channel))
        player->Stop();
}

void SoundManager::StopSoundAll()
{
    for (int channel = 0; channel < SOUND_PLAYER_MAX; ++channel)
        StopSound(channel);
}

void SoundManager::Stop(int playbackId)
{
    // Find gives a copy of the record, so this relies on a copied playback still controlling the
    // same sound.
    PlayBacks().Find(playbackId).playback.Stop();
}

void SoundManager::Stop(std::string_view cueName)
{
    PlayBacks().Find(cueName).playback.Stop();
}

void SoundManager::StopCh(std::string_view cueName)
{
    // Works on the whole channel that the cue was recorded on, whereas Stop ends a single
    // playback.
    StopSound(PlayBacks().Find(cueName).ch);
}

void SoundManager::Pause(int playbackId, bool isPaused)
{
    PlayBacks().Find(playbackId).playback.SetPaused(isPaused);
}

// A paused sound does not count as playing; IsPause tells it apart.
bool SoundManager::IsPlay(int playbackId)
{
    return PlayBacks().Find(playbackId).State() == PlayState::Play;
}

bool SoundManager::IsPlay(std::string_view cueName)
{
    return PlayBacks().Find(cueName).State() == PlayState::Play;
}

bool SoundManager::IsPause(int playbackId)
{
    return PlayBacks().Find(playbackId).State() == PlayState::Pause;
}

bool SoundManager::IsPlayCh(int channel)
{
    return PlayBacks().IsPlaying(channel);
}

void SoundManager::SetVolume(int channel, float volume)
{
    // PlayerOf also checks the range, which makes the channel a valid index for the category.
    // Volumes are held to 0 to 1, so 1.5 becomes 1.
    if (IsRegisteredAcf() && PlayerOf(channel))
        Audio::SetCategoryVolume(CategoryOfChannel[channel], Clamp01(volume));
}

float SoundManager::GetVolume(int channel)
{
    // A 0 may mean silence, but also a bad channel or no project.
    return IsRegisteredAcf() && PlayerOf(channel) ? Audio::CategoryVolume(CategoryOfChannel[channel]) : 0;
}

void SoundManager::AttachFader(int channel)
{
    if (const Ref<SoundPlayer> player = PlayerOf(channel))
        player->AttachFader();
}

void SoundManager::DetachFader(int channel)
{
    if (const Ref<SoundPlayer> player = PlayerOf(channel))
        player->DetachFader();
}

void SoundManager::SetFadeInTime(int channel, int milliseconds)
{
    if (const Ref<SoundPlayer> player = PlayerOf(channel))
        player->SetFadeInTime(milliseconds);
}

void SoundManager::SetFadeOutTime(int channel, int milliseconds)
{
    if (const Ref<SoundPlayer> player = PlayerOf(channel))
        player->SetFadeOutTime(milliseconds);
}

void SoundManager::SetAnalyzer(int channel, bool isAnalysed)
{
    const Ref<SoundPlayer> player = PlayerOf(channel);
    // Asking again for a channel that is already analysed returns before the stop below, so its
    // sound goes on.
    if (!player || (isAnalysed && IsAnalyzer(channel)))
        return;
    // Switching the analyser on or off interrupts the channel; the caller has to start its sound
    // again.
    player->Stop();
    if (isAnalysed)
        analyser.Attach(player);
    else
        analyser.Detach(player);
    // One channel is remembered at a time, and -1 stands for none.
    analysedChannel = isAnalysed ? channel : -1;
}

float SoundManager::GetOutputAnalyzer() const
{
    return analyser.Level();
}

const SoundManager::BankList& SoundManager::Banks()
{
    // A lasting empty list lets the method return a reference without a manager, so callers can
    // loop and search without a test.
    static const BankList None;
    return *instance ? (*instance)->banks : None;
}

const SoundManager::PlayBackManager& SoundManager::PlayBacks()
{
    static const PlayBackManager None;
    return *instance ? (*instance)->playBacks : None;
}

// The common check of the channel methods: null without a manager or for a channel outside 0 to
// SOUND_PLAYER_MAX - 1.
Ref<SoundPlayer> SoundManager::PlayerOf(int channel)
{
    return *instance && channel >= 0 && channel < SOUND_PLAYER_MAX ? (*instance)->players[channel] : nullptr;
}

} // namespace VQX
