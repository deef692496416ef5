#include "engine/graphics/filters/Tonemapping.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view ToneShader = "filter/tonemap";

// The colours are taken apart from their alpha and put back with it.
constexpr std::string_view ToneSource =
#include "engine/graphics/filters/tonemap.glsl.inc"
    ;
const ShaderRegistration Tone({.name = ToneShader, .source = ToneSource});

// Each curve is a program of its own, so that a software device works out only the one chosen at every pixel.
constexpr std::string_view ReinhardKeyword = "TONE_REINHARD";
constexpr std::string_view FilmicKeyword = "TONE_FILMIC";
// The least white point, which keeps the filmic curve's value there above 0.
constexpr float LeastWhitePoint = 0.001f;

// The shader's filmic curve, as it works it out.
float FilmicCurve(float x)
{
    constexpr float A = 0.22f, B = 0.30f, C = 0.10f, D = 0.20f, E = 0.01f, F = 0.30f;
    return ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
}

void ChooseCurve(Material& tone, Tonemapping::Curve curve)
{
    tone.DisableKeyword(ReinhardKeyword);
    tone.DisableKeyword(FilmicKeyword);
    if (curve == Tonemapping::Curve::Reinhard)
        tone.EnableKeyword(ReinhardKeyword);
    else if (curve == Tonemapping::Curve::Filmic)
        tone.EnableKeyword(FilmicKeyword);
}

} // namespace

ENGINE_COMPONENT(Tonemapping, "Tonemapping");

EnumNames NamesOf(Tonemapping::Curve)
{
    using enum Tonemapping::Curve;
    static constexpr EnumName Names[] = {{Photographic, "photographic"}, {Reinhard, "reinhard"}, {Filmic, "filmic"}};
    return Names;
}

void Tonemapping::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, curve, exposure, whitePoint);
}

void Tonemapping::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    Material& tone = PassMaterial(ToneShader);
    ChooseCurve(tone, curve);
    tone.SetFloat("_Exposure", exposure);
    tone.SetFloat("_WhiteLevel", FilmicCurve(std::max(whitePoint, LeastWhitePoint)));
    Pass(source, destination, ToneShader);
}

std::vector<std::string_view> Tonemapping::ShaderNames() const
{
    return {ToneShader};
}

} // namespace Engine
