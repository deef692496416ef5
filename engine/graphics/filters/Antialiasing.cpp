#include "engine/graphics/filters/Antialiasing.h"

#include "engine/base/Fields.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Vertex.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view EdgeShader = "filter/aa-edge";
constexpr std::string_view EdgeSieveShader = "filter/aa-edge-sieve";
constexpr std::string_view NormalShader = "filter/aa-normal";
constexpr std::string_view SuperSampleShader = "filter/aa-supersample";

// How the edge-following modes judge and follow an edge.
struct EdgeTuning {
    // The least contrast, against the brightest of the neighbours, that counts as an edge.
    float threshold;
    // The least contrast in the dark.
    float thresholdMin;
    // How far, in pixels, the edge may be followed: a quarter of it each way.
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

// Finds the edge's direction from the corners' brightness and blends two pixels' worth along it, unless that reaches
// past the neighbourhood's range, which means that it crossed another edge. The middle and the corners lie on whole
// pixels and are read as they are; only the two taps along the edge are blended between pixels, which a thin line
// needs. A software device works through every read at every pixel, edge or not, and a blended read at a place worked
// out per pixel costs several times a plain one. Brightness counts what is missing of a pixel's cover as light, so
// that the edge of a picture over a clear ground is found and blended, its cover with it, as on an opaque one; an
// opaque pixel's is its luminance alone.
constexpr std::string_view EdgeSource =
#include "engine/graphics/filters/aa-edge-flat.glsl.inc"
#include "engine/graphics/filters/aa-edge.glsl.inc"
    ;
const ShaderRegistration Edge({.name = EdgeShader, .source = EdgeSource});

// The pixels that the edge pass would keep as they are, drawn ahead of it at the cost of five plain reads, so that the
// pass works only on the rest: in a view of characters, outlines and edges are a fifth of the pixels or less.
constexpr std::string_view EdgeSieveSource =
#include "engine/graphics/filters/aa-edge-flat.glsl.inc"
#include "engine/graphics/filters/aa-edge-sieve.glsl.inc"
    ;
const ShaderRegistration EdgeSieve({.name = EdgeSieveShader, .source = EdgeSieveSource});

// Takes the edge's normal from the brightness around the pixel and blurs along the edge, across that normal.
constexpr std::string_view NormalSource =
#include "engine/graphics/filters/aa-normal.glsl.inc"
    ;
const ShaderRegistration Normal({.name = NormalShader, .source = NormalSource});

// Four samples half a pixel away on the diagonals, each the blend of four pixels, stand for a picture drawn twice as
// finely where an edge is.
constexpr std::string_view SuperSampleSource =
#include "engine/graphics/filters/aa-supersample.glsl.inc"
    ;
const ShaderRegistration SuperSample({.name = SuperSampleShader, .source = SuperSampleSource});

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

void Antialiasing::Render(const Camera& camera, const RenderTexture& source, const RenderTexture& destination)
{
    RenderPart(camera, source, WholeTexture, destination, {0, 0, destination.Width(), destination.Height()});
}

void Antialiasing::RenderPart(const Camera&, const RenderTexture& source, const Rect& from, const RenderTexture& target,
                              const PixelRect& area)
{
    if (FollowsEdges())
        return Graphics::BlitSieved(&source, from, target, area, TunedPass(EdgeSieveShader), ModePass());
    Graphics::BlitArea(&source, from, target, area, &ModePass());
}

Material& Antialiasing::ModePass()
{
    if (mode == Mode::NormalFilter)
        return PassMaterial(NormalShader);
    if (mode == Mode::SuperSample)
        return PassMaterial(SuperSampleShader);
    return TunedPass(EdgeShader);
}

Material& Antialiasing::TunedPass(std::string_view shaderName)
{
    const EdgeTuning& tuning = EdgeTunings[EdgeRow(mode)];
    Material& material = PassMaterial(shaderName);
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
    // The edge is followed a quarter of its span each way; the speck rule looks three pixels out along an outline.
    constexpr int SpeckRuleReach = 3;
    return std::max(CeilToInt(EdgeTunings[EdgeRow(mode)].span * 0.25f) + BlendedNeighbour, SpeckRuleReach);
}

// The edge-following modes keep an outline whole (see EdgeSource); the others blur it no more than any edge.
bool Antialiasing::ReadsOutlineMarks() const
{
    return FollowsEdges();
}

bool Antialiasing::FollowsEdges() const
{
    return mode != Mode::NormalFilter && mode != Mode::SuperSample;
}

std::vector<std::string_view> Antialiasing::ShaderNames() const
{
    return {EdgeShader, EdgeSieveShader, NormalShader, SuperSampleShader};
}

} // namespace Engine
