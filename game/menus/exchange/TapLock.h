#pragma once

namespace VQX::Menu {

// Lets one tap through and ignores the others for four frames of the game's pace, so that a double tap starts one
// action. The lock lasts that long in time, at least to the next frame: counted in frames, it would last a second at a
// loaded machine's quarter-second frames and take the next button's tap, which the button itself shows as taken.
class TapLock {
public:
    static constexpr int LOCK_FRAMES = 4;
    static constexpr float FRAME_SECONDS = 1.0f / 30;
    static constexpr float LOCK_SECONDS = LOCK_FRAMES * FRAME_SECONDS;

    // False while locked; otherwise locks.
    bool Take()
    {
        if (btnPush)
            return false;
        btnPush = true;
        return true;
    }

    // Once a frame, with the frame's length in real seconds.
    void Advance(float frameSeconds)
    {
        if (!btnPush)
            return;
        ++count;
        lockedSeconds += frameSeconds;
        if (count >= LOCK_FRAMES || lockedSeconds >= LOCK_SECONDS) {
            count = 0;
            lockedSeconds = 0;
            btnPush = false;
        }
    }

private:
    int count = 0;
    float lockedSeconds = 0;
    bool btnPush = false;
};

} // namespace VQX::Menu
