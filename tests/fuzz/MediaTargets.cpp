#include "tests/fuzz/Targets.h"

#include "engine/assets/Markup.h"
#include "engine/assets/models/GltfReader.h"
#include "engine/audio/SoundFiles.h"
#include "engine/audio/WaveCodec.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/video/HlsPlaylist.h"
#include "engine/video/VideoDecoder.h"

#include <array>

namespace Fuzz {
namespace {

using namespace Engine;

// Enough of a wave to pass its loop point a few times, and no more: a fuzzed length may be in the billions.
constexpr int FramesPerWave = 4096;

constexpr std::int64_t PlaylistTimes[] = {-1, 0, 999, 1000, INT64_MAX};

// A segment is played as the viewer plays one, a picture at a time with its sound, for longer than any segment lasts.
constexpr std::int64_t SegmentPlayMsec = 8000;
constexpr std::int64_t PlayStepMsec = 100;
constexpr std::chrono::milliseconds PictureWait(1000);
constexpr std::size_t SoundFramesAStep = 4410;

void PlayAWhile(const Wave& wave)
{
    for (const bool loop : {false, true}) {
        const std::unique_ptr<WaveReader> reader = WaveReader::Open(wave, loop);
        for (int frame = 0; reader && frame < FramesPerWave && reader->Next(); ++frame) {
        }
    }
}

} // namespace

void Playlist(const std::string& input)
{
    const std::optional<HlsPlaylist> playlist = HlsPlaylist::Parse(input, "https://movies.invalid/a/index.m3u8");
    if (!playlist)
        return;
    playlist->LengthMsec();
    for (const std::int64_t msec : PlaylistTimes)
        playlist->SegmentAt(msec);
}

// The one input is read as each of the three files; a bank's own archive is played.
void SoundBank(const std::string& input)
{
    SoundProject::Read(input);
    if (const std::optional<WaveArchive> archive = WaveArchive::FromBytes(input)) {
        for (std::size_t index = 0; index < archive->Count(); ++index) {
            if (const std::optional<Wave> wave = archive->Read(index, 1))
                PlayAWhile(*wave);
        }
    }
    if (const std::optional<Engine::SoundBank> bank = Engine::SoundBank::Read(input))
        WaveArchive::FromBytes(bank->waveArchive);
}

void Model(const std::string& input)
{
    const Application application;
    try {
        Gltf::Read(input, "fuzz").root->DestroyNow();
    } catch (const ContentError&) {
        // The proper answer to a damaged model.
    }
}

void MovieSegment(const std::string& input)
{
    const std::shared_ptr<VideoDecoder> decoder = VideoDecoder::Open();
    decoder->Feed(input, 0, true);
    std::array<StereoFrame, SoundFramesAStep> sound;
    for (std::int64_t msec = 0; msec <= SegmentPlayMsec && !decoder->IsDrained() && decoder->Error().empty();
         msec += PlayStepMsec) {
        decoder->TakePictureAt(msec, PictureWait);
        decoder->PullSound(sound, 1);
    }
}

} // namespace Fuzz
