#pragma once

#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Leaves a fading trace of the frames before: each frame shows the last one's picture `blurAmount` strong under its
// own.
class MotionBlur : public ImageEffect {
public:
    // From 0 (none) to 0.92; more would never let the old pictures go.
    float BlurAmount() const { return blurAmount; }
    void SetBlurAmount(float value) { blurAmount = value; }
    // Also softens the trace, at some cost.
    bool ExtraBlur() const { return extraBlur; }
    void SetExtraBlur(bool value) { extraBlur = value; }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    // A trace from before the filter was switched off would jump back into the picture.
    void OnDisable() override { trace = {}; }
    std::vector<std::string_view> ShaderNames() const override;

private:
    float blurAmount = 0.8f;
    bool extraBlur = false;
    // What the filter showed last.
    Asset<RenderTexture> trace;
};

} // namespace Engine
