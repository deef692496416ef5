#include "engine/device/FramePacer.h"

#include <algorithm>

namespace Engine {
namespace {

// What a frame that draws nothing leaves the processor, so that a long load under a cover does not keep a core busy
// stepping frames for it.
constexpr auto UnchangedFrameRest = std::chrono::milliseconds(1);

} // namespace

FramePacer::Clock::time_point FramePacer::ShowingTime(Clock::time_point now)
{
    if (!coverStaysUntil)
        return now;
    const Clock::time_point coverEnd = *std::exchange(coverStaysUntil, std::nullopt);
    if (coverEnd <= now)
        return now; // a slow frame like any other: its time is not made up for by holding the next one back
    // Held back for the cover, the new picture's own frame counts from when it shows.
    nextFrame = coverEnd;
    return coverEnd;
}

FramePacer::Clock::time_point FramePacer::NextFrame(Picture shown, Clock::time_point now, int framesPerSecond)
{
    const auto interval = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    switch (shown) {
    case Picture::Cover:
        coverStaysUntil = now + interval;
        nextFrame = now;
        return now;
    case Picture::Unchanged:
        // The next new picture's time counts from here.
        nextFrame = now;
        return now + UnchangedFrameRest;
    case Picture::New:
        break;
    }
    // Time lost to a slow frame is not made up for.
    nextFrame = std::max(nextFrame + interval, now);
    return nextFrame;
}

} // namespace Engine
