#include "engine/graphics/filters/Bloom.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/filters/TemporaryTexture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view BrightShader = "filter/bloom-bright";
constexpr std::string_view AddShader = "filter/bloom-add";
constexpr int MaxRounds = 8;
constexpr int QuarterReduction = 4;
constexpr int HalfReduction = 2;

// Takes four taps around each pixel of the smaller picture, so that no bright pixel is skipped in the reduction.
const ShaderRegistration BrightPass({.name = BrightShader, .properties = {"_Threshold"}, .source = R"(
uniform float _Threshold;
vec4 Shade()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec3 sum = texture(_MainTex, uv + texel * vec2(-1.0, -1.0)).rgb + texture(_MainTex, uv + texel * vec2(1.0, -1.0)).rgb
        + texture(_MainTex, uv + texel * vec2(-1.0, 1.0)).rgb + texture(_MainTex, uv + texel * vec2(1.0, 1.0)).rgb;
    return vec4(max(sum * 0.25 - _Threshold, 0.0), 1.0);
}
)"});

// The glow makes transparent parts as opaque as it is bright, so that it shows on whatever the picture is laid over.
const ShaderRegistration AddPass({.name = AddShader, .properties = {"_BloomTex", "_Intensity"}, .source = R"(
uniform sampler2D _BloomTex;
uniform float _Intensity;
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    vec3 lit = picture.rgb + texture(_BloomTex, uv).rgb * _Intensity;
    float alpha = clamp(max(picture.a, max(lit.r, max(lit.g, lit.b))), 0.0, 1.0);
    return vec4(min(lit, vec3(alpha)), alpha);
}
)"});

} // namespace

ENGINE_COMPONENT(Bloom, "Bloom");
ENGINE_COMPONENT(BloomOptimized, "BloomOptimized");

EnumNames NamesOf(BloomOptimized::Resolution)
{
    using enum BloomOptimized::Resolution;
    static constexpr EnumName Names[] = {{Low, "low"}, {High, "high"}};
    return Names;
}

void BloomBase::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    const int reduction = Reduction();
    const TemporaryTexture glow(source.Width() / reduction, source.Height() / reduction);
    const TemporaryTexture spare(glow->Width(), glow->Height());

    PassMaterial(BrightShader).SetFloat("_Threshold", threshold);
    Pass(source, *glow, BrightShader);
    Blur(*glow, *spare, Spread(), Rounds());

    Material& add = PassMaterial(AddShader);
    add.SetTexture("_BloomTex", glow.Get());
    add.SetFloat("_Intensity", intensity);
    Pass(source, destination, AddShader);
    add.SetTexture("_BloomTex", {});
}

std::vector<std::string_view> BloomBase::ShaderNames() const
{
    return {BrightShader, BlurShader, AddShader};
}

void Bloom::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, threshold, intensity, blurSpread, blurIterations);
}

int Bloom::Reduction() const
{
    return QuarterReduction;
}

int Bloom::Rounds() const
{
    return std::clamp(blurIterations, 1, MaxRounds);
}

void BloomOptimized::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, threshold, intensity, blurSize, blurIterations, resolution);
}

int BloomOptimized::Reduction() const
{
    return resolution == Resolution::High ? HalfReduction : QuarterReduction;
}

float BloomOptimized::Spread() const
{
    return blurSize * QuarterReduction / static_cast<float>(Reduction());
}

int BloomOptimized::Rounds() const
{
    return std::clamp(blurIterations, 1, MaxRounds);
}

} // namespace Engine
