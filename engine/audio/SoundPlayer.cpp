#include "engine/audio/SoundPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Engine {

ENGINE_COMPONENT(SoundPlayer, "SoundPlayer");

bool Playback::IsAlive() const
{
    return Audio::GetMixer().IsAlive(id);
}

bool Playback::IsPaused() const
{
    return Audio::GetMixer().IsPaused(id);
}

void Playback::SetPaused(bool isPaused) const
{
    Audio::GetMixer().SetPaused(id, isPaused);
}

void Playback::Stop() const
{
    Audio::GetMixer().Stop(id);
}

void SoundPlayer::SetCueSheet(std::string name)
{
    sheetName = std::move(name);
}

Playback SoundPlayer::Play(std::string_view cueName)
{
    const auto sheet = Audio::FindCueSheet(sheetName);
    const auto index = sheet ? sheet->IndexOf(cueName) : std::nullopt;
    if (!index) {
        Log::Warning("The sound bank {} has no cue {}", sheetName, cueName);
        return {};
    }
    return Play(*index);
}

Playback SoundPlayer::Play(int cueIndex)
{
    const auto sheet = Audio::FindCueSheet(sheetName);
    auto wave = sheet ? sheet->ReadWave(cueIndex) : std::nullopt;
    auto reader = wave ? WaveReader::OpenLater(std::move(*wave), loop) : nullptr;
    if (!reader) {
        Log::Warning("Cue {} of the sound bank {} cannot be played", cueIndex, sheetName);
        return {};
    }

    Mixer::Request request{.reader = std::move(reader),
                           .player = PlayerId(),
                           .bank = sheetName,
                           .category = sheet->Cues()[cueIndex].category};
    if (fader && fader->inMsec > 0) {
        request.fadeInMsec = fader->inMsec;
        request.giveWayMsec = fader->inMsec;
    }
    return Playback(Audio::GetMixer().Start(std::move(request)));
}

void SoundPlayer::Stop()
{
    Audio::GetMixer().StopPlayer(PlayerId(), fader ? fader->outMsec : 0);
}

void SoundPlayer::AttachFader()
{
    fader = fader.value_or(Fader());
}

void SoundPlayer::DetachFader()
{
    fader.reset();
}

void SoundPlayer::SetFadeInTime(int milliseconds)
{
    if (fader)
        fader->inMsec = milliseconds;
}

void SoundPlayer::SetFadeOutTime(int milliseconds)
{
    if (fader)
        fader->outMsec = milliseconds;
}

float SoundPlayer::OutputPower() const
{
    return Audio::GetMixer().PowerOf(PlayerId());
}

void SoundPlayer::OnPause(bool paused)
{
    Audio::SetSuspended(paused);
}

void SoundPlayer::OnDestroy()
{
    Audio::GetMixer().StopPlayer(PlayerId());
}

std::uintptr_t SoundPlayer::PlayerId() const
{
    return reinterpret_cast<std::uintptr_t>(this);
}

void LevelMeter::Attach(const Ref<SoundPlayer>& player)
{
    Detach(player);
    players.push_back(player);
}

void LevelMeter::Detach(const Ref<SoundPlayer>& player)
{
    std::erase(players, player);
}

float LevelMeter::Level() const
{
    float power = 0;
    for (const Ref<SoundPlayer>& player : players)
        power += player ? player->OutputPower() : 0;
    return std::sqrt(power);
}

} // namespace Engine
