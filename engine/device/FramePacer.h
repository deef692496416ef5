#pragma once

#include <chrono>
#include <optional>

namespace Engine {

// When the window starts its frames and shows their pictures. A moving picture is paced at the target rate; a cover
// over the whole screen, which the frames after it mostly show unchanged, lets them follow at once, and stays up for
// a whole frame's time before a new picture replaces it. A picture that comes after the cover's time is paced as any
// other: the frame after it starts a frame after its own start, or at once when it was slow.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // What a frame has shown, as the game marked it.
    enum class Picture {
        New,
        Cover,     // new, and likely to stay
        Unchanged, // the same as the last: it need not be drawn again
    };

    FramePacer() = default;
    // The first frame's time counts from `start`.
    explicit FramePacer(Clock::time_point start) : nextFrame(start) {}

    // When a frame's new picture, drawn by `now`, may replace the last: at once, unless a cover must stay up.
    Clock::time_point ShowingTime(Clock::time_point now);

    // Whether a new picture drawn `now` would be held back for a cover.
    bool HoldsNewPicture(Clock::time_point now) const { return coverStaysUntil && *coverStaysUntil > now; }

    // When the frame after one that ended `now` may start.
    Clock::time_point NextFrame(Picture shown, Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point nextFrame;
    std::optional<Clock::time_point> coverStaysUntil;
};

} // namespace Engine
