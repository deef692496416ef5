#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Mixer;

// The machine's sound output, which pulls a mixer from a thread of its own for as long as it lives.
class AudioDevice {
public:
    // Null when there is no device.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void SetPaused(bool isPaused);

private:
    explicit AudioDevice(std::uint32_t id) : id(id) {}

    std::uint32_t id;
};

} // namespace Engine
