#include "engine/graphics/filters/ContrastEnhance.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/filters/TemporaryTexture.h"

namespace Engine {
namespace {

constexpr std::string_view SharpenShader = "filter/unsharp";
constexpr int Reduction = 4;
constexpr int BlurRounds = 1;

const ShaderRegistration
    Sharpen({.name = SharpenShader, .properties = {"_BlurTex", "_Intensity", "_Threshold"}, .source = R"(
uniform sampler2D _BlurTex;
uniform float _Intensity;
uniform float _Threshold;
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    vec3 difference = picture.rgb - texture(_BlurTex, uv).rgb;
    vec3 kept = step(vec3(_Threshold), abs(difference));
    return vec4(clamp(picture.rgb + difference * kept * _Intensity, 0.0, picture.a), picture.a);
}
)"});

} // namespace

ENGINE_COMPONENT(ContrastEnhance, "ContrastEnhance");

void ContrastEnhance::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, intensity, threshold, blurSpread);
}

void ContrastEnhance::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    const TemporaryTexture blur(source.Width() / Reduction, source.Height() / Reduction);
    const TemporaryTexture spare(blur->Width(), blur->Height());
    Pass(source, *blur, "default");
    Blur(*blur, *spare, blurSpread, BlurRounds);

    Material& sharpen = PassMaterial(SharpenShader);
    sharpen.SetTexture("_BlurTex", blur.Get());
    sharpen.SetFloat("_Intensity", intensity);
    sharpen.SetFloat("_Threshold", threshold);
    Pass(source, destination, SharpenShader);
    sharpen.SetTexture("_BlurTex", {});
}

std::vector<std::string_view> ContrastEnhance::ShaderNames() const
{
    return {BlurShader, SharpenShader};
}

} // namespace Engine
