#pragma once

#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Sharpens: each pixel moves away from the blur of its neighbourhood by `intensity` times the difference, where that
// difference is above `threshold`.
class ContrastEnhance : public ImageEffect {
public:
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Threshold() const { return threshold; }
    void SetThreshold(float value) { threshold = value; }
    // Pixels of the blur, made at a quarter of the picture's size, between its taps.
    float BlurSpread() const { return blurSpread; }
    void SetBlurSpread(float value) { blurSpread = value; }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    std::vector<std::string_view> ShaderNames() const override;

private:
    float intensity = 0.5f;
    float threshold = 0;
    float blurSpread = 1;
};

} // namespace Engine
