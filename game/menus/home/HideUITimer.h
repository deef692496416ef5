#pragma once

#include "game/core/save/Config.h"

namespace VQX::Menu {

enum class HideUIStep { Wait, FadeOut, Hide, FadeIn };

// Decides how much of the home screen's interface shows: it fades away when the player leaves it alone, and comes back
// at a touch.
class HideUITimer {
public:
    static constexpr float HideUIFadeOutTime = 0.6f;
    static constexpr float HideUIFadeInTime = 0.15f;

    void SetMode(EHomeMenuHideMode mode);
    void Advance(float seconds, bool isTouched);

    HideUIStep Step() const { return hideUIStep; }
    // Whether the interface is all there, and takes touches.
    bool IsShown() const { return hideUIStep == HideUIStep::Wait; }
    float Alpha() const;

private:
    static constexpr float Never = -1;

    void Enter(HideUIStep step, float elapsed = 0);

    HideUIStep hideUIStep = HideUIStep::Wait;
    float HideUIWaitTime = 10;
    float hideWaitTime = 0; // spent in this step
};

} // namespace VQX::Menu
