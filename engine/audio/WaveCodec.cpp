/*
 * Encodes float samples into WAV or Ogg Vorbis bytes, and decodes such bytes a chunk at a time,
 * with libsndfile working on a string through callbacks. A reader starts in OpenLater, which
 * either takes the sound's shape from a Vorbis header or opens the decoder at once. Next then
 * hands out frames from the current chunk and calls Refill when it is used up; Refill makes sure
 * the decoder exists, decodes on, and seeks back to the loop's start at the end. Nothing but the
 * sample rate and channel count is known before the decoder opens.
 */
#include "engine/audio/WaveCodec.h"

#include <algorithm>
#include <climits>
#include <sndfile.h>

namespace Engine {

namespace {

// In frames, so a full stereo chunk is 4096 floats.
constexpr std::int64_t ChunkFrames = 2048;
constexpr double VorbisQuality = 0.45;
constexpr int HighestSampleRate = 192000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// An Ogg stream's first page: its capture pattern, the page header up to the count of its segments, then the segments'
// sizes and the first packet, which in a Vorbis stream is its identification header.
constexpr std::string_view OggCapturePattern = "OggS";
constexpr size_t OggPageHeaderBytes = 27;
constexpr std::string_view VorbisIdentification = "\x01vorbis";
constexpr size_t VorbisVersionBytes = 4;
constexpr size_t VorbisSampleRateBytes = 4;

struct SoundShape {
    int channels = 0;
    int sampleRate = 0;

    bool IsPlayable() const
    {
        return channels >= 1 && channels <= 2 && sampleRate > 0 && sampleRate <= HighestSampleRate;
    }
};

// Goes from the last byte to the first, so that the last ends up highest: 44 AC 00 00 gives
// 0xAC44, or 44100. Without the cast, a byte from 0x80 up could be sign-extended over the others.
std::uint32_t ReadLittleEndian32(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << CHAR_BIT | static_cast<unsigned char>(*byte);
    return value;
}

// What a Vorbis stream's identification header says, without setting up a decoder. Nothing for any other bytes, or for
// a version of Vorbis that no decoder reads.
std::optional<SoundShape> ReadVorbisShape(std::string_view bytes)
{
    if (!bytes.starts_with(OggCapturePattern) || bytes.size() < OggPageHeaderBytes)
        return {};
    // The page header's last byte counts the segments, each of which has a size of one byte. With
    // one segment the packet starts at 28, the version at 35, the channel count at 39 and the
    // sample rate at 40, so 44 bytes are needed.
    const size_t packet = OggPageHeaderBytes + static_cast<unsigned char>(bytes[OggPageHeaderBytes - 1]);
    const size_t version = packet + VorbisIdentification.size();
    const size_t channels = version + VorbisVersionBytes;
    // The size goes first, because substr throws for a start beyond the end.
    if (bytes.size() < channels + 1 + VorbisSampleRateBytes ||
        bytes.substr(packet, VorbisIdentification.size()) != VorbisIdentification ||
        ReadLittleEndian32(bytes.substr(version, VorbisVersionBytes)) != 0)
        return {};
    const std::uint32_t sampleRate = ReadLittleEndian32(bytes.substr(channels + 1, VorbisSampleRateBytes));
    // A rate too big for an int is capped instead of turning negative, and IsPlayable still
    // refuses it.
    return SoundShape{static_cast<unsigned char>(bytes[channels]),
                      static_cast<int>(std::min<std::uint32_t>(sampleRate, INT_MAX))};
}

// A string that libsndfile can use as a file.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    // The handle keeps `this` for its callbacks, so the object must neither move nor go away
    // before the handle is closed.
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
        // Kept within the string, since the copy in Read and the replace in Write throw for a
        // position beyond its end.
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
        // Overwrites what is there and appends the rest: 10 bytes written at position 98 of 100
        // replace two and leave 108.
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
    // Declared after `memory`, so it is closed first on every way out.
    SoundFile file = memory.Open(SFM_WRITE, info);
    if (!file)
        return {};

    double quality = VorbisQuality;
    if (isVorbis)
        sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder copies what it is given onto the stack, so it gets a little at a time.
    while (!samples.empty()) {
        // Whole frames only, as libsndfile requires: 10000 stereo floats go in as 4096, 4096 and
        // 1808.
        const size_t count = std::min<size_t>(samples.size(), ChunkFrames * channels);
        sf_write_float(file.get(), samples.data(), static_cast<sf_count_t>(count));
        samples = samples.subspan(count);
    }
    // Closing writes out what the encoder still holds and completes the headers, so the bytes may
    // only be taken afterwards.
    file.reset();
    return std::move(memory.bytes);
}

// Members are destroyed in reverse order, so the file closes while its bytes still exist. Being
// held by pointer, the whole keeps its address.
struct WaveReader::Decoder {
    MemoryFile memory;
    SoundFile file{nullptr, &sf_close};
};

WaveReader::WaveReader() : decoder(std::make_unique<Decoder>()) {}

WaveReader::~WaveReader() = default;

std::unique_ptr<WaveReader> WaveReader::Open(Wave wave, bool loop)
{
    auto reader = OpenLater(std::move(wave), loop);
    return reader && reader->Prepare() ? std::move(reader) : nullptr;
}

std::unique_ptr<WaveReader> WaveReader::OpenLater(Wave wave, bool loop)
{
    std::unique_ptr<WaveReader> reader(new WaveReader);
    reader->wantsLoop = loop;
    reader->waveLoopStart = wave.loopStart;
    reader->waveLoopEnd = wave.loopEnd;
    reader->decoder->memory.bytes = std::move(wave.encoded);
    const std::optional<SoundShape> shape = ReadVorbisShape(reader->decoder->memory.bytes);
    // Anything without a Vorbis header, such as a WAV, is opened right away, so that bad bytes
    // give null here.
    if (!shape)
        return reader->OpenDecoder() ? std::move(reader) : nullptr;
    if (!shape->IsPlayable())
        return nullptr;
    // Lets SampleRate answer before the decoder exists; OpenDecoder sets both again from what
    // libsndfile reports.
    reader->sampleRate = shape->sampleRate;
    reader->channels = shape->channels;
    return reader;
}

bool WaveReader::Prepare()
{
    // After a failure this stays false without another try: OpenDecoder sets the flag before it
    // begins and drops the bytes when it fails.
    return isPrepared ? decoder->file != nullptr : OpenDecoder();
}

bool WaveReader::OpenDecoder()
{
    isPrepared = true;
    SF_INFO info{};
    decoder->file = decoder->memory.Open(SFM_READ, info);
    if (!decoder->file || !SoundShape{info.channels, info.samplerate}.IsPlayable()) {
        decoder->file.reset();
        decoder->memory.bytes = {};
        return false;
    }

    // Loop points of the wave's own make it loop whatever the caller asked for. With 1000 and 5000
    // it plays frames 0 to 4999, then 1000 to 4999 over and over; what follows is never heard.
    const bool hasLoopPoints = waveLoopStart < waveLoopEnd;
    sampleRate = info.samplerate;
    channels = info.channels;
    loops = wantsLoop || hasLoopPoints;
    loopStart = hasLoopPoints ? waveLoopStart : 0;
    end = hasLoopPoints ? waveLoopEnd : info.frames;
    return true;
}

std::optional<StereoFrame> WaveReader::Next()
{
    if (chunkPosition == chunk.size() && !Refill())
        return {};
    // For mono the second index equals the first, so both sides get the same sample.
    const StereoFrame frame{chunk[chunkPosition], chunk[chunkPosition + channels - 1]};
    chunkPosition += channels;
    return frame;
}

bool WaveReader::Refill()
{
    if (!Prepare())
        return false;
    if (DecodeChunk() > 0)
        return true;
    // Reached when no more frames came. After the seek there is just one more try, so a loop that
    // yields no frames ends the wave instead of spinning here.
    if (!loops || sf_seek(decoder->file.get(), loopStart, SEEK_SET) != loopStart)
        return false;
    decodedFrames = loopStart;
    return DecodeChunk() > 0;
}

std::int64_t WaveReader::DecodeChunk()
{
    // `decodedFrames` is the place in the wave, not a running total, so the last chunk stops at
    // `end`: with 4096 of 5000 frames done, 904 are wanted. A decoder error counts as no frames.
    const std::int64_t wanted = std::clamp<std::int64_t>(end - decodedFrames, 0, ChunkFrames);
    chunk.resize(wanted * channels);
    const std::int64_t frames = std::max<std::int64_t>(sf_readf_float(decoder->file.get(), chunk.data(), wanted), 0);
    chunk.resize(frames * channels);
    chunkPosition = 0;
    decodedFrames += frames;
    return frames;
}

} // namespace Engine
