#pragma once

#include "engine/video/VideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

// The decoder that FFmpeg's libraries make, on a thread of its own. It holds a few pictures ahead and waits while they
// are not taken.
class StreamDecoder final : public VideoDecoder {
public:
    StreamDecoder();
    ~StreamDecoder() override;
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    void Feed(std::string bytes, std::int64_t startMsec, bool isLast) override;
    void Restart(std::int64_t fromMsec) override;
    std::unique_ptr<Picture> TakePictureAt(std::int64_t msec, std::chrono::milliseconds limit) override;
    bool IsDrained() const override;
    std::string Error() const override;
    void PullSound(std::span<StereoFrame> output, float volume) override;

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
