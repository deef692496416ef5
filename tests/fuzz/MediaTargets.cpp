#include "tests/fuzz/Targets.h"

#include "engine/audio/SoundFiles.h"
#include "engine/audio/WaveCodec.h"
#include "engine/video/HlsPlaylist.h"

namespace Fuzz {
namespace {

using namespace Engine;

// Enough of a wave to pass its loop point a few times, and no more: a fuzzed length may be in the billions.
constexpr int FramesPerWave = 4096;

constexpr std::int64_t PlaylistTimes[] = {-1, 0, 999, 1000, INT64_MAX};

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

} // namespace Fuzz
