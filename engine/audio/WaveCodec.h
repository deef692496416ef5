#pragma once

#include "engine/audio/SoundFiles.h"

#include <memory>
#include <span>

namespace Engine {

// One moment of sound.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

enum class WaveFormat {
    Vorbis,
    Exact, // uncompressed floats
};

// `samples` holds the channels in turn. Gives no bytes on failure.
std::string EncodeWave(std::span<const float> samples, int channels, int sampleRate, WaveFormat format);

// Decodes a wave a little at a time while it plays, going round its loop.
class WaveReader {
public:
    // Null when the bytes are no mono or stereo sound. `loop` repeats a wave that has no loop points of its own.
    static std::unique_ptr<WaveReader> Open(Wave wave, bool loop);
    // As Open, but where the header already shows a mono or stereo Ogg Vorbis stream, setting up its decoder (some
    // millions of instructions) waits for Prepare or the first Next, so that the thread that mixes pays for it and
    // not the one that starts the sound. A body that is damaged behind a sound header then fails there.
    static std::unique_ptr<WaveReader> OpenLater(Wave wave, bool loop);
    ~WaveReader();

    // Sets the decoder up if OpenLater left that for later. False, and nothing to read, when it cannot.
    bool Prepare();

    int SampleRate() const { return sampleRate; }
    // Nothing once the wave is over.
    std::optional<StereoFrame> Next();

private:
    struct Decoder;

    WaveReader();
    bool OpenDecoder();
    bool Refill();
    std::int64_t DecodeChunk();

    std::unique_ptr<Decoder> decoder;
    bool isPrepared = false;
    bool wantsLoop = false;
    std::uint32_t waveLoopStart = 0;
    std::uint32_t waveLoopEnd = 0;
    int sampleRate = 0;
    int channels = 0;
    bool loops = false;
    std::int64_t loopStart = 0;
    std::int64_t end = 0;
    std::int64_t decodedFrames = 0;
    std::vector<float> chunk;
    size_t chunkPosition = 0;
};

} // namespace Engine
