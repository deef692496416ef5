/*
 * Carries out the waits that FramePacer works out, and holds back new sounds while a cover must
 * stay up. Start sets the pacer going; BeginFrame then opens each frame and AwaitNextFrame closes
 * it, with AwaitShowing between them for a picture to be shown. The pacer sees only the clock plus
 * `shift`: Slept really sleeps, while the other way moves `shift` forward and returns at once.
 */
#include "engine/device/PacedFrames.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Application.h"

#include <algorithm>
#include <thread>
#include <utility>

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

PacedFrames::Clock::time_point PacedFrames::Start()
{
    lastFrameEnd = Clock::now();
    const Clock::time_point start = lastFrameEnd + shift;
    pacer = FramePacer(start);
    return start;
}

void PacedFrames::BeginFrame()
{
    // Takes out the time since the last frame ended: if 5 ms went by, `shift` drops by 5 ms and
    // Now() stands where it did.
    if (waits == Waits::Counted)
        shift -= Clock::now() - lastFrameEnd;
    // The sounds would otherwise play while the cover still shows, up to a frame ahead of their picture.
    if (pacer.HoldsNewPicture(Now()))
        heldVoices.Take();
}

bool PacedFrames::IsDrawn()
{
    // A redraw request is used up by the next call, even if the picture was new anyway.
    const bool isDrawn = !Application::IsPictureUnchanged() || isRedrawNeeded;
    isRedrawNeeded = false;
    return isDrawn;
}

void PacedFrames::AwaitShowing()
{
    WaitUntil(pacer.ShowingTime(Now()));
    heldVoices.Release();
}

void PacedFrames::AwaitNextFrame()
{
    // A frame that never came to AwaitShowing may still hold voices; after a release this does
    // nothing.
    heldVoices.Release();
    WaitUntil(pacer.NextFrame(ShownPicture(), Now(), Application::TargetFrameRate()));
    lastFrameEnd = Clock::now();
}

PacedFrames::VoiceHold::VoiceHold(VoiceHold&& other) noexcept : isTaken(std::exchange(other.isTaken, false)) {}

// Lets go of its own hold first, so that each hold taken is released once.
PacedFrames::VoiceHold& PacedFrames::VoiceHold::operator=(VoiceHold&& other) noexcept
{
    if (this != &other) {
        Release();
        isTaken = std::exchange(other.isTaken, false);
    }
    return *this;
}

void PacedFrames::VoiceHold::Take()
{
    if (!std::exchange(isTaken, true))
        Audio::GetMixer().HoldNewVoices();
}

void PacedFrames::VoiceHold::Release()
{
    if (std::exchange(isTaken, false))
        Audio::GetMixer().ReleaseHeldVoices();
}

void PacedFrames::WaitUntil(Clock::time_point time)
{
    // The sleep needs real clock time, so `shift` comes off again. In the other branch a time
    // already past adds nothing.
    if (waits == Waits::Slept)
        std::this_thread::sleep_until(time - shift);
    else
        shift += std::max(time - Now(), Clock::duration::zero());
}

} // namespace Engine
