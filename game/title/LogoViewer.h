#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace VQX::Title {

// Shows logos one after another: each fades in, stays and fades out. A touch cuts the current one short.
class LogoViewer {
public:
    static constexpr float FADE_IN_TIME_SECOND = 1;
    static constexpr float STAY_TIME_SECOND = 5;
    static constexpr float FADE_OUT_TIME_SECOND = 1;

    void RegisterImage(Ref<CanvasGroup> logo);
    // Ends when the last logo has faded out.
    Task StartView();

private:
    enum class EViewState { None = -1, FadeIn, Stay, FadeOut };

    void BeginLogo(int index);
    void BeginFadeOut();
    void Advance(float seconds);

    std::vector<Ref<CanvasGroup>> imageList;
    EViewState state = EViewState::None;
    int viewIndex = 0;
    float fadeAlpha = 0;
    float startFadeInAlpha = 0; // from where the fade-out began
    float time = 0;             // spent in this state
};

} // namespace VQX::Title
