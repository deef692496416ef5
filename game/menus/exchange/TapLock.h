#pragma once

namespace VQX::Menu {

// Lets one tap through and ignores the others for a few frames, so that a double tap starts one action.
class TapLock {
public:
    static constexpr int LOCK_FRAMES = 4;

    // False while locked; otherwise locks.
    bool Take()
    {
        if (btnPush)
            return false;
        btnPush = true;
        return true;
    }

    // Once a frame.
    void Advance()
    {
        if (btnPush && ++count >= LOCK_FRAMES) {
            count = 0;
            btnPush = false;
        }
    }

private:
    int count = 0;
    bool btnPush = false;
};

} // namespace VQX::Menu
