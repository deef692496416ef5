#pragma once

#include "engine/audio/WaveCodec.h"
#include "engine/graphics/Color32.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// Decodes the MPEG-TS segments of a stream on a thread of its own, since a picture of 1280x720 takes milliseconds to
// decode and convert. The game's thread hands it the segments' bytes in order and takes the pictures; the mixer's
// thread takes the sound. It holds a few pictures ahead and waits while they are not taken.
class VideoDecoder {
public:
    struct Picture {
        std::int64_t msec = 0;
        int width = 0;
        int height = 0;
        // Opaque, bottom row first.
        std::vector<Color32> pixels;
    };

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The segment's bytes, which start to play at `startMsec` of the stream. Segments are decoded in the order given.
    void Feed(std::string bytes, std::int64_t startMsec, bool isLast);
    // Forgets everything given and decoded, for a new start at `fromMsec`: pictures and sound before it are dropped.
    void Restart(std::int64_t fromMsec);

    // Waits, at most `limit`, until the picture that shows at `msec` has been decoded (or all that was given has been),
    // and returns it; older pictures are dropped. Nothing when none has come in time or none is newer than the last.
    std::unique_ptr<Picture> TakePictureAt(std::int64_t msec, std::chrono::milliseconds limit);
    // Whether everything given has been decoded and taken up to the end of the last segment.
    bool IsDrained() const;
    // Why decoding stopped; empty while it goes on.
    std::string Error() const;

    // The next sound frames, at the mixer's rate, as far as they are decoded; the rest stays silent.
    void PullSound(std::span<StereoFrame> output, float volume);

private:
    struct Segment {
        std::string bytes;
        std::int64_t startMsec = 0;
        bool isLast = false;
    };
    struct Codecs;

    void Run();
    void DecodeSegment(Segment segment, std::uint64_t generation);
    bool IsCurrent(std::uint64_t generation) const;
    void AddPicture(std::unique_ptr<Picture> picture, std::uint64_t generation);
    void AddSound(std::span<const StereoFrame> frames, std::int64_t firstMsec, std::uint64_t generation);

    static constexpr std::size_t MaxPicturesAhead = 6;
    static constexpr std::size_t MaxSoundFrames = 44100 * 2;
    static constexpr std::int64_t PictureMsec = 1000 / 30;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Segment> segments;
    std::deque<std::unique_ptr<Picture>> pictures;
    std::deque<StereoFrame> sound;
    std::uint64_t generation = 0;
    std::int64_t dropBeforeMsec = 0;
    std::int64_t lastPictureMsec = -1;
    std::int64_t pictureMsec = PictureMsec;
    bool isBusy = false;
    bool hasDecodedLast = false;
    bool isStopping = false;
    std::string error;
    std::unique_ptr<Codecs> codecs; // the thread's own, like the generation that it has decoded
    std::uint64_t decodedGeneration = 0;
    std::thread thread; // last, so that it starts after the rest is made
};

} // namespace Engine
