#pragma once

#include "engine/device/FramePacer.h"

namespace Engine {

// The frames of a window as a player sees them: which of them are drawn, and when each starts and shows its picture,
// by the game's marks (Application::MarkPictureUnchanged, MarkPictureCover) and FramePacer's rule. The window sleeps
// out the waits; a program that plays the game faster than a player would, and tells how long the player would have
// waited, counts them on its own clock instead. The voices that a frame starts while its new picture would be held
// back for a cover are held with it (Mixer::HoldNewVoices), so that they are not heard before the picture shows; the
// music streams play on.
class PacedFrames {
public:
    using Clock = FramePacer::Clock;

    enum class Waits {
        Slept,
        // Each wait only moves the frames' clock on, and the time between one frame's end and the next one's start,
        // which a window does not have, is left out of it.
        Counted,
    };

    explicit PacedFrames(Waits waits = Waits::Slept);

    // From the next wait on. A counted clock keeps what it has counted, so that its time runs on from there.
    void SetWaits(Waits given) { waits = given; }

    // The frames' time: the real clock's, or in a counted one, the frames' work and their waits.
    Clock::time_point Now() const;
    // The first frame's time counts from here: from the time that it gives, which the first frame's start is never
    // before, however long the work before that frame (a counted clock leaves it out, as it does between frames).
    Clock::time_point Start();
    void BeginFrame();
    // In the frame's drawing: whether its picture must be drawn and shown. A frame that shows what the last showed is
    // not, unless the picture has been lost since.
    bool IsDrawn();
    // Once a drawn picture is ready: until it may replace the last. Then the frame's sounds start.
    void AwaitShowing();
    // Once the frame has been stepped: until the next may start. The sounds of a frame that was not drawn start.
    void AwaitNextFrame();
    // The system has lost the picture that was shown (an expose, a resize): the next frame draws, whatever it shows.
    void LosePicture() { isRedrawNeeded = true; }

private:
    // The mixer's hold on new voices, taken on the frames' account: let go when they are destroyed or replaced in the
    // middle of a frame (a window torn down, a frame left by an exception), where the mixer would otherwise hold every
    // voice for the rest of the run.
    class VoiceHold {
    public:
        VoiceHold() = default;
        ~VoiceHold() { Release(); }
        VoiceHold(VoiceHold&& other) noexcept;
        VoiceHold& operator=(VoiceHold&& other) noexcept;

        void Take();
        void Release();

    private:
        bool isTaken = false;
    };

    void WaitUntil(Clock::time_point time);

    Waits waits;
    FramePacer pacer;
    // Whether the system has lost the picture in the window, which a frame that shows nothing new must then draw.
    bool isRedrawNeeded = true;
    // Held while the voices that the frame starts wait for its picture.
    VoiceHold heldVoices;
    // What a counted clock adds to the real one: the waits, less the time between frames.
    Clock::duration shift{};
    Clock::time_point lastFrameEnd = Clock::now();
};

} // namespace Engine
