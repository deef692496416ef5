/*
 * Runs a small state machine, one step a frame: `StartView` looks for a touch, lets `Advance` move
 * the time and the alpha, and puts the alpha on the current logo. `BeginLogo` and `BeginFadeOut`
 * restart the clock, and an index past the last logo ends the loop.
 */
#include "game/title/LogoViewer.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "game/core/run/Touches.h"

namespace VQX::Title {

void LogoViewer::RegisterImage(Ref<CanvasGroup> logo)
{
    imageList.push_back(std::move(logo));
}

Task LogoViewer::StartView()
{
    for (const Ref<CanvasGroup>& logo : imageList)
        logo->SetAlpha(0);
    BeginLogo(0);

    while (state != EViewState::None) {
        // A touch during a fade-out is ignored, as restarting it would reset its time.
        if (state != EViewState::FadeOut && GameManager::InputTouchCount() > 0)
            BeginFadeOut();
        Advance(Time::Delta());
        // Here `viewIndex` is already past the end of the list.
        if (state == EViewState::None)
            break;
        imageList[viewIndex]->SetAlpha(fadeAlpha);
        co_await NextFrame();
    }
}

void LogoViewer::BeginLogo(int index)
{
    viewIndex = index;
    state = index < std::ssize(imageList) ? EViewState::FadeIn : EViewState::None;
    fadeAlpha = 0;
    time = 0;
    for (int other = 0; other < std::ssize(imageList); ++other)
        imageList[other]->SetActive(other == index);
}

void LogoViewer::BeginFadeOut()
{
    state = EViewState::FadeOut;
    // A touch 0.4 s into the fade-in leaves the alpha at 0.4, and the fade-out then runs from 0.4
    // to 0 without a jump.
    startFadeInAlpha = fadeAlpha;
    time = 0;
}

void LogoViewer::Advance(float seconds)
{
    time += seconds;
    switch (state) {
    case EViewState::FadeIn:
        fadeAlpha = Lerp(0.0f, 1.0f, time / FADE_IN_TIME_SECOND);
        if (fadeAlpha >= 1) {
            state = EViewState::Stay;
            time = 0;
        }
        break;
    case EViewState::Stay:
        if (time >= STAY_TIME_SECOND)
            BeginFadeOut();
        break;
    case EViewState::FadeOut:
        fadeAlpha = Lerp(startFadeInAlpha, 0.0f, time / FADE_OUT_TIME_SECOND);
        if (fadeAlpha <= 0)
            BeginLogo(viewIndex + 1);
        break;
    case EViewState::None:
        break;
    }
}

} // namespace VQX::Title
