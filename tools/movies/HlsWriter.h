#pragma once

#include "engine/audio/WaveCodec.h"
#include "engine/graphics/Bitmap.h"

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

// Writes the streamed movies that the test server serves: each quality an HLS playlist of MPEG-TS segments.
namespace Movies {

inline constexpr int FramesPerSecond = 30;
inline constexpr int SegmentSeconds = 4;
inline constexpr int FramesPerSegment = FramesPerSecond * SegmentSeconds;
inline constexpr int SampleRate = 44100;

struct Quality {
    const char* folder;
    const char* label;
    int width;
    int height;
};

// In the order of an episode's `movie_url`: low, middle, high.
inline constexpr std::array<Quality, 3> Qualities = {{
    {"low", "LOW", 426, 240},
    {"middle", "MIDDLE", 640, 360},
    {"high", "HIGH", 1280, 720},
}};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pictures' bit rate, in bits a pixel a second. A test card's flat colours need little; a film's moving scene,
// drawn with fine lines, shows blocks where it turns unless it has more.
inline constexpr int TestCardBitsAPixel = 3;
inline constexpr int FilmBitsAPixel = 6;

// One quality of a movie. Pictures of any size are scaled to the quality's, one a frame; the sound is stereo at
// `SampleRate`. The pictures must fill whole segments, since the playlist gives each segment exactly its length.
class HlsWriter {
public:
    HlsWriter(const std::filesystem::path& folder, const Quality& quality, int bitsAPixel);
    ~HlsWriter();
    HlsWriter(const HlsWriter&) = delete;
    HlsWriter& operator=(const HlsWriter&) = delete;

    void AddPicture(const Engine::Bitmap& picture);
    void AddSound(std::span<const Engine::StereoFrame> frames);
    // Fills the sound with silence up to the pictures' end, ends the stream and writes the playlist.
    void Finish();

private:
    struct Encoders;
    std::unique_ptr<Encoders> encoders;
};

// Every quality of a film at once, in its folder's "low", "middle" and "high".
class MovieWriter {
public:
    explicit MovieWriter(const std::filesystem::path& folder);

    void AddPicture(const Engine::Bitmap& picture);
    void AddSound(std::span<const Engine::StereoFrame> frames);
    void Finish();

    int PictureCount() const { return pictureCount; }

private:
    std::vector<std::unique_ptr<HlsWriter>> writers;
    int pictureCount = 0;
};

} // namespace Movies
