#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace VQX {

// Lays a colour over the screen, evenly or as a wipe through one of its mask textures.
class FadeCtrl : public Component {
public:
    void ListFields(Fields& fields) override;

    // Ends at once during another fade, or when the colour is there already. Else it shows one frame at least.
    Task FadeStart(float time, Color color, int pattern);
    Task FadeIn(float time);
    Task FadeOut(float time);
    bool IsFadeRunning() const { return isFadeRunning; }

    // For those who drive the fade themselves: set these, then call `UpdateFadeParam`.
    Color FadeColor() const { return fadeColor; }
    void SetFadeColor(Color color) { fadeColor = color; }
    int MaskPattern() const { return maskPattern; }
    void SetMaskPattern(int pattern) { maskPattern = pattern; }
    void UpdateFadeParam();

protected:
    void OnStart() override;

private:
    Color fadeColor = {0, 0, 0, 0};
    bool isFadeRunning = false;
    int maskPattern = 0;
    std::vector<Asset<Texture>> maskTextureList;
    Ref<RawImage> fadeImage;
};

} // namespace VQX
