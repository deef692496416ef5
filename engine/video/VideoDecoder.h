#pragma once

#include "engine/audio/WaveCodec.h"
#include "engine/graphics/Color32.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Decodes the MPEG-TS segments of a stream, apart from the game's thread, since a picture of 1280x720 takes
// milliseconds to decode and convert. The game's thread hands it the segments' bytes in order and takes the pictures;
// the mixer's thread takes the sound.
//
// The codecs live in a module of their own, loaded with the first movie: their libraries are some eighty files beyond
// the engine's, whose loading took half of every start before the window (some 50 ms), though most runs play no movie.
class VideoDecoder {
public:
    struct Picture {
        std::int64_t msec = 0;
        int width = 0;
        int height = 0;
        // Opaque, bottom row first.
        std::vector<Color32> pixels;
    };

    // Null, and logged once, when the codecs' module cannot be loaded.
    static std::shared_ptr<VideoDecoder> Open();

    virtual ~VideoDecoder() = default;

    // The segment's bytes, which start to play at `startMsec` of the stream. Segments are decoded in the order given.
    virtual void Feed(std::string bytes, std::int64_t startMsec, bool isLast) = 0;
    // Forgets everything given and decoded, for a new start at `fromMsec`: pictures and sound before it are dropped.
    virtual void Restart(std::int64_t fromMsec) = 0;

    // Waits, at most `limit`, until the picture that shows at `msec` has been decoded (or all that was given has been),
    // and returns it; older pictures are dropped. Nothing when none has come in time or none is newer than the last.
    virtual std::unique_ptr<Picture> TakePictureAt(std::int64_t msec, std::chrono::milliseconds limit) = 0;
    // Whether everything given has been decoded and taken up to the end of the last segment.
    virtual bool IsDrained() const = 0;
    // Why decoding stopped; empty while it goes on.
    virtual std::string Error() const = 0;

    // The next sound frames, at the mixer's rate, as far as they are decoded; the rest stays silent.
    virtual void PullSound(std::span<StereoFrame> output, float volume) = 0;
};

} // namespace Engine
