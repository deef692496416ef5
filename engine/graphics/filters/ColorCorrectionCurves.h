#pragma once

#include "engine/graphics/filters/ImageEffect.h"

namespace Engine {

// Bends each colour channel through a curve, after changing the saturation. A curve is a list of outputs spread evenly
// over the inputs from 0 to 1, so {0, 1} changes nothing and {1, 0} turns the channel over.
class ColorCorrectionCurves : public ImageEffect {
public:
    const std::vector<float>& RedChannel() const { return redChannel; }
    void SetRedChannel(std::vector<float> curve);
    const std::vector<float>& GreenChannel() const { return greenChannel; }
    void SetGreenChannel(std::vector<float> curve);
    const std::vector<float>& BlueChannel() const { return blueChannel; }
    void SetBlueChannel(std::vector<float> curve);
    // 0 is grey, 1 as it is, more is more colourful.
    float Saturation() const { return saturation; }
    void SetSaturation(float value) { saturation = value; }

    void ListFields(Fields& fields) override;
    void Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination) override;

protected:
    void OnFieldsChanged() override { ramp = {}; }
    std::vector<std::string_view> ShaderNames() const override;

private:
    // The three curves side by side as one row of pixels.
    Asset<Texture> MakeRamp() const;

    std::vector<float> redChannel = {0, 1};
    std::vector<float> greenChannel = {0, 1};
    std::vector<float> blueChannel = {0, 1};
    float saturation = 1;
    Asset<Texture> ramp;
};

} // namespace Engine
