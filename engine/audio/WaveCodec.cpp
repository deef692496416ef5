#include "engine/audio/WaveCodec.h"

#include <algorithm>
#include <sndfile.h>

namespace Engine {

namespace {

constexpr std::int64_t ChunkFrames = 2048;
constexpr double VorbisQuality = 0.45;
constexpr int HighestSampleRate = 192000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// A string that libsndfile can use as a file.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    SoundFile Open(int mode, SF_INFO& info)
    {
        SF_VIRTUAL_IO calls{&Length, &Seek, &Read, &Write, &Tell};
        return {sf_open_virtual(&calls, mode, &info, this), &sf_close};
    }

private:
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self)
    {
        MemoryFile& file = Of(self);
        const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(target), count, file.position));
        file.position += copied;
        return copied;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* self)
    {
        MemoryFile& file = Of(self);
        file.bytes.replace(file.position, count, static_cast<const char*>(source), count);
        file.position += count;
        return count;
    }
};

} // namespace

std::string EncodeWave(std::span<const float> samples, int channels, int sampleRate, WaveFormat format)
{
    const bool isVorbis = format == WaveFormat::Vorbis;
    SF_INFO info{.samplerate = sampleRate,
                 .channels = channels,
                 .format = isVorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    MemoryFile memory;
    SoundFile file = memory.Open(SFM_WRITE, info);
    if (!file)
        return {};

    double quality = VorbisQuality;
    if (isVorbis)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder copies what it is given onto the stack, so it gets a little at a time.
    while (!samples.empty()) {
        const size_t count = std::min<size_t>(samples.size(), ChunkFrames * channels);
        sf_write_float(file.get(), samples.data(), static_cast<sf_count_t>(count));
        samples = samples.subspan(count);
    }
    file.reset();
    return std::move(memory.bytes);
}

struct WaveReader::Decoder {
    MemoryFile memory;
    SoundFile file{nullptr, &sf_close};
};

WaveReader::WaveReader() : decoder(std::make_unique<Decoder>()) {}

WaveReader::~WaveReader() = default;

std::unique_ptr<WaveReader> WaveReader::Open(Wave wave, bool loop)
{
    std::unique_ptr<WaveReader> reader(new WaveReader);
    Decoder& decoder = *reader->decoder;
    SF_INFO info{};
    decoder.memory.bytes = std::move(wave.encoded);
    decoder.file = decoder.memory.Open(SFM_READ, info);
    if (!decoder.file || info.channels > 2 || info.samplerate <= 0 || info.samplerate > HighestSampleRate)
        return nullptr;

    const bool hasLoopPoints = wave.loopStart < wave.loopEnd;
    reader->sampleRate = info.samplerate;
    reader->channels = info.channels;
    reader->loops = loop || hasLoopPoints;
    reader->loopStart = hasLoopPoints ? wave.loopStart : 0;
    reader->end = hasLoopPoints ? wave.loopEnd : info.frames;
    return reader;
}

std::optional<StereoFrame> WaveReader::Next()
{
    if (chunkPosition == chunk.size() && !Refill())
        return {};
    const StereoFrame frame{chunk[chunkPosition], chunk[chunkPosition + channels - 1]};
    chunkPosition += channels;
    return frame;
}

bool WaveReader::Refill()
{
    if (DecodeChunk() > 0)
        return true;
    if (!loops || sf_seek(decoder->file.get(), loopStart, SEEK_SET) != loopStart)
        return false;
    decodedFrames = loopStart;
    return DecodeChunk() > 0;
}

std::int64_t WaveReader::DecodeChunk()
{
    const std::int64_t wanted = std::clamp<std::int64_t>(end - decodedFrames, 0, ChunkFrames);
    chunk.resize(wanted * channels);
    const std::int64_t frames = std::max<std::int64_t>(sf_readf_float(decoder->file.get(), chunk.data(), wanted), 0);
    chunk.resize(frames * channels);
    chunkPosition = 0;
    decodedFrames += frames;
    return frames;
}

} // namespace Engine
