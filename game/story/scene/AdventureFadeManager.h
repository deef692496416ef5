#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>

namespace Engine {
class RawImage;
}

namespace VQX::Adv {

// A plate of one colour over the whole screen. It fades on the unscaled clock, and is hidden while it is clear.
class AdventureFade : public Component {
public:
    // The colour shows at once; only the opacity moves, from where it is. This ends a fade that is running.
    void StartFade(Color target, float seconds);
    bool IsRunning() const { return static_cast<bool>(fading); }

protected:
    void OnCreate() override;

private:
    Task Fade(Color target, float seconds);

    Ref<RawImage> mFadeImage;
    TaskHandle fading;
};

// The story's two fades: layer 0 covers everything, layer 1 leaves the windows. Any other layer does nothing.
class AdventureFadeManager : public Component {
public:
    static constexpr int LAYER_MAX = 2;

    // Uncovers the scene; covers it.
    void StartFadeIn(int inLayer, Color inColor, float inTime) { StartFade(inLayer, inColor.WithAlpha(0), inTime); }
    void StartFadeOut(int inLayer, Color inColor, float inTime) { StartFade(inLayer, inColor.WithAlpha(1), inTime); }
    bool IsBusy() const;

protected:
    void OnCreate() override;

private:
    void StartFade(int layer, Color target, float seconds);

    std::array<Ref<AdventureFade>, LAYER_MAX> mFade;
};

} // namespace VQX::Adv
