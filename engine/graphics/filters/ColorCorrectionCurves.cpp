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

const ShaderRegistration Curves({.name = CurvesShader, .properties = {"_RampTex", "_Saturation"}, .source = R"(
uniform sampler2D _RampTex;
uniform float _Saturation;
float Bend(float value, int channel)
{
    return texelFetch(_RampTex, ivec2(int(round(clamp(value, 0.0, 1.0) * 255.0)), 0), 0)[channel];
}
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    if (picture.a <= 0.0)
        return vec4(0.0);
    vec3 straight = picture.rgb / picture.a;
    straight = mix(vec3(Luminance(straight)), straight, _Saturation);
    vec3 bent = vec3(Bend(straight.r, 0), Bend(straight.g, 1), Bend(straight.b, 2));
    return vec4(bent * picture.a, picture.a);
}
)"});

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
        const float input = static_cast<float>(x) / (RampWidth - 1);
        row.At(x, 0) = Color32::From({AlongKeys(redChannel, input, input), AlongKeys(greenChannel, input, input),
                                      AlongKeys(blueChannel, input, input)});
    }
    return Texture::FromPixels(std::move(row));
}

} // namespace Engine
