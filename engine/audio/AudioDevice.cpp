#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

#include <SDL.h>

namespace Engine {
namespace {

// 23 ms: short enough for a tap to sound at once, long enough for a busy machine.
constexpr int BufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int size)
{
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoFrame*>(buffer), size / sizeof(StereoFrame)});
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        return nullptr;
    }
    const SDL_AudioSpec wanted{.freq = Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = &FillBuffer,
                               .userdata = &mixer};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        // The subsystem stays: quitting it waits for its watcher of plugged devices, which sleeps a tenth of a
        // second at a time, and the first frame would wait with it.
        Log::Warning("No sound: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice(id));
    device->SetPaused(false);
    return device;
}

AudioDevice::~AudioDevice()
{
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool isPaused)
{
    SDL_PauseAudioDevice(id, isPaused);
}

} // namespace Engine
