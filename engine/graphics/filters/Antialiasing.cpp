#include "engine/graphics/filters/Antialiasing.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view EdgeShader = "filter/aa-edge";
constexpr std::string_view NormalShader = "filter/aa-normal";
constexpr std::string_view SuperSampleShader = "filter/aa-supersample";

// How the edge-following modes judge and follow an edge.
struct EdgeTuning {
    // The least contrast, against the brightest of the neighbours, that counts as an edge.
    float threshold;
    // The least contrast in the dark.
    float thresholdMin;
    // The furthest, in pixels, that the edge is followed.
    float span;
    // How much the blur along a faint edge is held back.
    float reduce;
};

constexpr std::array<EdgeTuning, 4> EdgeTunings = {{
    {.threshold = 0.25f, .thresholdMin = 1 / 12.0f, .span = 4, .reduce = 1 / 8.0f},
    {.threshold = 0.125f, .thresholdMin = 0.05f, .span = 8, .reduce = 1 / 8.0f},
    {.threshold = 0.166f, .thresholdMin = 1 / 16.0f, .span = 8, .reduce = 1 / 8.0f},
    {.threshold = 0.125f, .thresholdMin = 1 / 24.0f, .span = 16, .reduce = 1 / 4.0f},
}};

// Finds the edge's direction from the corners' brightness and blends along it, unless that reaches past the
// neighbourhood's range, which means that it crossed another edge. The middle and the corners lie on whole pixels,
// which are read as they are: on a software device a filtered read costs several times as much, and every pixel
// takes them, where only those on an edge take the four blended ones.
const ShaderRegistration Edge({.name = EdgeShader, .properties = {"_Tuning"}, .source = R"(
uniform vec4 _Tuning;
vec4 PixelAt(ivec2 place, ivec2 last) { return texelFetch(_MainTex, clamp(place, ivec2(0), last), 0); }
float LumaAt(ivec2 place, ivec2 last) { return Luminance(PixelAt(place, last).rgb); }
vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    vec2 texel = 1.0 / vec2(size);
    vec4 middle = PixelAt(here, last);
    float lumaM = Luminance(middle.rgb);
    float lumaNW = LumaAt(here + ivec2(-1, 1), last);
    float lumaNE = LumaAt(here + ivec2(1, 1), last);
    float lumaSW = LumaAt(here + ivec2(-1, -1), last);
    float lumaSE = LumaAt(here + ivec2(1, -1), last);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(_Tuning.y, lumaMax * _Tuning.x))
        return middle;

    vec2 along = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * _Tuning.w, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-_Tuning.z), vec2(_Tuning.z)) * texel;

    vec4 inner = 0.5 * (texture(_MainTex, uv - along / 6.0) + texture(_MainTex, uv + along / 6.0));
    vec4 outer = 0.5 * inner + 0.25 * (texture(_MainTex, uv - along * 0.5) + texture(_MainTex, uv + along * 0.5));
    float lumaOuter = Luminance(outer.rgb);
    return lumaOuter < lumaMin || lumaOuter > lumaMax ? inner : outer;
}
)"});

// Takes the edge's normal from the brightness around the pixel and blurs along the edge, across that normal.
const ShaderRegistration Normal({.name = NormalShader, .source = R"(
float LumaAt(vec2 place) { return Luminance(texture(_MainTex, place).rgb); }
vec4 Shade()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float up = LumaAt(uv + vec2(0.0, texel.y));
    float down = LumaAt(uv - vec2(0.0, texel.y));
    float left = LumaAt(uv - vec2(texel.x, 0.0));
    float right = LumaAt(uv + vec2(texel.x, 0.0));
    vec2 normal = vec2(up - down, right - left);
    if (length(normal) < 1.0 / 16.0)
        return texture(_MainTex, uv);
    vec2 along = normalize(normal) * texel;
    return (texture(_MainTex, uv) * 2.0 + texture(_MainTex, uv + along) + texture(_MainTex, uv - along)
        + texture(_MainTex, uv + along * 0.5) + texture(_MainTex, uv - along * 0.5)) / 6.0;
}
)"});

// Four samples half a pixel away on the diagonals, each the blend of four pixels, stand for a picture drawn twice as
// finely where an edge is.
const ShaderRegistration SuperSample({.name = SuperSampleShader, .source = R"(
vec4 Shade()
{
    vec2 half_ = 0.5 / vec2(textureSize(_MainTex, 0));
    vec4 middle = texture(_MainTex, uv);
    vec4 a = texture(_MainTex, uv + half_ * vec2(-1.0, 1.0));
    vec4 b = texture(_MainTex, uv + half_ * vec2(1.0, 1.0));
    vec4 c = texture(_MainTex, uv + half_ * vec2(-1.0, -1.0));
    vec4 d = texture(_MainTex, uv + half_ * vec2(1.0, -1.0));
    float lumas[4] = float[](Luminance(a.rgb), Luminance(b.rgb), Luminance(c.rgb), Luminance(d.rgb));
    float contrast = max(max(lumas[0], lumas[1]), max(lumas[2], lumas[3]))
        - min(min(lumas[0], lumas[1]), min(lumas[2], lumas[3]));
    if (contrast < 1.0 / 32.0)
        return middle;
    return (middle + a + b + c + d) / 5.0;
}
)"});

std::size_t EdgeRow(Antialiasing::Mode mode)
{
    return std::min(static_cast<std::size_t>(mode), EdgeTunings.size() - 1);
}

} // namespace

ENGINE_COMPONENT(Antialiasing, "Antialiasing");

ENUM_NAMES(Antialiasing::Mode, FastLight, FastConsole, FastPresetA, FastPresetB, NormalFilter, SuperSample)

void Antialiasing::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, mode);
}

void Antialiasing::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    Graphics::Blit(&source, destination, &ModePass());
}

void Antialiasing::RenderPart(const Camera&, const RenderTexture& source, const Rect& from, const RenderTexture& target,
                              const PixelRect& area)
{
    Graphics::BlitArea(&source, from, target, area, &ModePass());
}

Material& Antialiasing::ModePass()
{
    if (mode == Mode::NormalFilter)
        return PassMaterial(NormalShader);
    if (mode == Mode::SuperSample)
        return PassMaterial(SuperSampleShader);
    const EdgeTuning& tuning = EdgeTunings[EdgeRow(mode)];
    Material& material = PassMaterial(EdgeShader);
    material.SetColor("_Tuning", {tuning.threshold, tuning.thresholdMin, tuning.span, tuning.reduce});
    return material;
}

std::optional<int> Antialiasing::Reach() const
{
    // The furthest tap and the pixel beyond it that its blend between pixels takes in.
    constexpr int BlendedNeighbour = 1;
    constexpr int NearTaps = 1 + BlendedNeighbour;
    if (mode == Mode::NormalFilter || mode == Mode::SuperSample)
        return NearTaps;
    // The edge is followed half its span each way.
    return CeilToInt(EdgeTunings[EdgeRow(mode)].span * 0.5f) + BlendedNeighbour;
}

std::vector<std::string_view> Antialiasing::ShaderNames() const
{
    return {EdgeShader, NormalShader, SuperSampleShader};
}

} // namespace Engine
