#include "engine/device/PacedFrames.h"

#include "engine/scene/Application.h"

#include <algorithm>
#include <thread>

namespace Engine {
namespace {

// What the game has marked the frame as.
FramePacer::Picture ShownPicture()
{
    if (Application::IsPictureUnchanged())
        return FramePacer::Picture::Unchanged;
    return Application::IsPictureCover() ? FramePacer::Picture::Cover : FramePacer::Picture::New;
}

} // namespace

PacedFrames::PacedFrames(Waits waits) : waits(waits) {}

PacedFrames::Clock::time_point PacedFrames::Now() const
{
    return Clock::now() + shift;
}

void PacedFrames::Start()
{
    lastFrameEnd = Clock::now();
    pacer = FramePacer(Now());
}

void PacedFrames::BeginFrame()
{
    if (waits == Waits::Counted)
        shift -= Clock::now() - lastFrameEnd;
}

bool PacedFrames::IsDrawn()
{
    const bool isDrawn = !Application::IsPictureUnchanged() || isRedrawNeeded;
    isRedrawNeeded = false;
    return isDrawn;
}

void PacedFrames::AwaitShowing()
{
    WaitUntil(pacer.ShowingTime(Now()));
}

void PacedFrames::AwaitNextFrame()
{
    WaitUntil(pacer.NextFrame(ShownPicture(), Now(), Application::TargetFrameRate()));
    lastFrameEnd = Clock::now();
}

void PacedFrames::WaitUntil(Clock::time_point time)
{
    if (waits == Waits::Slept)
        std::this_thread::sleep_until(time - shift);
    else
        shift += std::max(time - Now(), Clock::duration::zero());
}

} // namespace Engine
