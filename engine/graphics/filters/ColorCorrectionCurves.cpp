/*
 * Bakes the three channel curves into a one-row ramp texture and draws the picture through a
 * shader that is given that ramp and the saturation. The ramp is a cache: Render makes it when it
 * is empty, and whatever changes a curve has to empty it, as the setters and OnFieldsChanged do.
 * Saturation goes to the shader on each Render, so changing it costs no new ramp.
 */
#include "engine/graphics/filters/ColorCorrectionCurves.h"

#include "engine/base/EvenKeys.h"
#include "engine/base/Fields.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace Engine {
namespace {

constexpr std::string_view CurvesShader = "filter/curves";
constexpr int RampWidth = 256;

constexpr std::string_view CurvesSource =
#include "engine/graphics/filters/curves.glsl.inc"
    ;
const ShaderRegistration Curves({.name = CurvesShader, .source = CurvesSource});

} // namespace

ENGINE_COMPONENT(ColorCorrectionCurves, "ColorCorrectionCurves");

void ColorCorrectionCurves::SetRedChannel(std::vector<float> curve)
{
    redChannel = std::move(curve);
    ramp = {};
}

void ColorCorrectionCurves::SetGreenChannel(std::vector<float> curve)
{
    greenChannel = std::move(curve);
    ramp = {};
}

void ColorCorrectionCurves::SetBlueChannel(std::vector<float> curve)
{
    blueChannel = std::move(curve);
    ramp = {};
}

void ColorCorrectionCurves::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, redChannel, greenChannel, blueChannel, saturation);
}

void ColorCorrectionCurves::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    if (!ramp)
        ramp = MakeRamp();
    Material& curves = PassMaterial(CurvesShader);
    curves.SetTexture("_RampTex", ramp);
    curves.SetFloat("_Saturation", saturation);
    Pass(source, destination, CurvesShader);
}

std::vector<std::string_view> ColorCorrectionCurves::ShaderNames() const
{
    return {CurvesShader};
}

Asset<Texture> ColorCorrectionCurves::MakeRamp() const
{
    Bitmap row(RampWidth, 1);
    for (int x = 0; x < RampWidth; ++x) {
        // Dividing by 255 rather than 256 lets the row reach both ends of the curves: pixel 0
        // stands for input 0, pixel 51 for 0.2 and pixel 255 for exactly 1.
        const float input = static_cast<float>(x) / (RampWidth - 1);
        row.At(x, 0) = Color32::From({AlongKeys(redChannel, input, input), AlongKeys(greenChannel, input, input),
                                      AlongKeys(blueChannel, input, input)});
    }
    return Texture::FromPixels(std::move(row));
}

} // namespace Engine
