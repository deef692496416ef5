/*
 * Moves through waiting, fading out, hidden and fading in as Advance is fed time and touches,
 * while Alpha derives the opacity from the step and the time spent in it. Step changes go through
 * Enter, which sets that time anew.
 */
#include "game/menus/home/HideUITimer.h"

#include "engine/base/Math.h"

namespace VQX::Menu {

void HideUITimer::SetMode(EHomeMenuHideMode mode)
{
    switch (mode) {
    case EHomeMenuHideMode::Second_10:
        HideUIWaitTime = 10;
        break;
    case EHomeMenuHideMode::Second_30:
        HideUIWaitTime = 30;
        break;
    default:
        HideUIWaitTime = Never;
    }
}

void HideUITimer::Advance(float seconds, bool isTouched)
{
    // A negative wait stops the timer: neither time nor touches change the step.
    if (HideUIWaitTime < 0)
        return;

    switch (hideUIStep) {
    case HideUIStep::Wait:
        hideWaitTime = (isTouched ? 0 : hideWaitTime) + seconds;
        if (hideWaitTime > HideUIWaitTime)
            Enter(HideUIStep::FadeOut);
        break;
    case HideUIStep::FadeOut:
        // A touch 0.3 seconds into the fade finds Alpha at 0.5 and starts the fade-in at 0.075 of
        // its 0.15 seconds, so the opacity does not jump.
        hideWaitTime += seconds;
        // The touch comes first: one that lands in the frame where the fade ends must not leave the interface away.
        if (isTouched)
            Enter(HideUIStep::FadeIn, Alpha() * HideUIFadeInTime);
        else if (Alpha() <= 0)
            Enter(HideUIStep::Hide);
        break;
    case HideUIStep::Hide:
        if (isTouched)
            Enter(HideUIStep::FadeIn);
        break;
    case HideUIStep::FadeIn:
        hideWaitTime += seconds;
        if (Alpha() >= 1)
            Enter(HideUIStep::Wait);
        break;
    }
}

float HideUITimer::Alpha() const
{
    switch (hideUIStep) {
    case HideUIStep::FadeOut:
        return 1 - Clamp01(hideWaitTime / HideUIFadeOutTime);
    case HideUIStep::Hide:
        return 0;
    case HideUIStep::FadeIn:
        return Clamp01(hideWaitTime / HideUIFadeInTime);
    default:
        return 1;
    }
}

void HideUITimer::Enter(HideUIStep step, float elapsed)
{
    hideUIStep = step;
    hideWaitTime = elapsed;
}

} // namespace VQX::Menu
