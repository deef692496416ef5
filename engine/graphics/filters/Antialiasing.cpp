#include "engine/graphics/filters/Antialiasing.h"

#include "engine/base/Fields.h"
#include "engine/graphics/Color32.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Vertex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace Engine {
namespace {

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

constexpr std::size_t EdgeModes = 4;

constexpr std::array<EdgeTuning, EdgeModes> EdgeTunings = {{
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

// The pixels that the edge pass would keep as they are, drawn ahead of it at the cost of five plain reads, so that the
// pass works only on the rest: in a view of characters, outlines and edges are a fifth of the pixels or less. Its
// taps are kept inside the picture by the sampling, so that one program serves the parts inside and by the edge.
constexpr std::string_view EdgeSieveSource =
#include "engine/graphics/filters/aa-edge-flat.glsl.inc"
#include "engine/graphics/filters/aa-edge-sieve.glsl.inc"
    ;

// The pass and the sieve of one edge-following mode. Its tuning is written into their source as a constant: a
// software device pays for every uniform that a program reads at every pixel, and these read theirs in every test.
struct TunedShaders {
    std::string edgeName;
    std::string sieveName;
    std::string edgeSource;
    std::string sieveSource;
};

// Nine significant digits give a float back as it was.
std::string TuningConstant(const EdgeTuning& tuning)
{
    return fmt::format("const vec4 _Tuning = vec4({:#.9g}, {:#.9g}, {:#.9g}, {:#.9g});\n", tuning.threshold,
                       tuning.thresholdMin, tuning.span, tuning.reduce);
}

std::array<TunedShaders, EdgeModes> MakeTunedShaders()
{
    std::array<TunedShaders, EdgeModes> shaders;
    for (std::size_t row = 0; row < EdgeModes; ++row) {
        const std::string tuning = TuningConstant(EdgeTunings[row]);
        shaders[row] = {.edgeName = fmt::format("filter/aa-edge-{}", row),
                        .sieveName = fmt::format("filter/aa-edge-sieve-{}", row),
                        .edgeSource = tuning + std::string(EdgeSource),
                        .sieveSource = tuning + std::string(EdgeSieveSource)};
    }
    return shaders;
}

const std::array<TunedShaders, EdgeModes> Tuned = MakeTunedShaders();

const bool TunedAreRegistered = [] {
    for (const TunedShaders& shaders : Tuned) {
        ShaderRegistration({.name = shaders.edgeName, .source = shaders.edgeSource});
        ShaderRegistration({.name = shaders.sieveName,
                            .source = shaders.sieveSource,
                            .discardsWhatItLeaves = true,
                            .samplesNearest = true});
    }
    return true;
}();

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

// The covers by which a view that smooths its edges marks its outlines' pixels and its line art's (OutlineMark and
// LineArtMark of the shaders' preamble), which every mode but the two that ignore marks makes whole.
constexpr std::array<std::uint8_t, 2> MarkedCovers = {254, 253};

// Defined for the parts whose taps all fall inside the picture that they read (aa-edge-flat.glsl).
constexpr std::string_view TapsInsideKeyword = "TAPS_INSIDE_PICTURE";

// Whether every pixel within `reach` of the part lies inside the picture that it is read from.
bool TapsFallInside(const PicturePart& part, const Texture& picture, int reach)
{
    const Vector2 size = picture.Size();
    const int left = RoundToInt(part.from.x * size.x);
    const int bottom = RoundToInt(part.from.y * size.y);
    const int right = RoundToInt((part.from.x + part.from.width) * size.x);
    const int top = RoundToInt((part.from.y + part.from.height) * size.y);
    return left >= reach && bottom >= reach && right + reach <= picture.Width() && top + reach <= picture.Height();
}

void SetTapsInside(Material& material, bool inside)
{
    if (inside)
        material.EnableKeyword(TapsInsideKeyword);
    else
        material.DisableKeyword(TapsInsideKeyword);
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
    const PicturePart whole{.from = WholeTexture, .area = {0, 0, destination.Width(), destination.Height()}};
    RenderParts(camera, source, {&whole, 1}, destination);
}

void Antialiasing::RenderParts(const Camera&, const RenderTexture& source, std::span<const PicturePart> parts,
                               const RenderTexture& target)
{
    if (FollowsEdges())
        return BlitSievedParts(source, parts, target);
    for (const PicturePart& part : parts)
        Graphics::BlitArea(&source, part.from, target, part.area, &ModePass());
}

// The parts away from the picture's edges are drawn by a pass that reads its taps without keeping them inside the
// picture, those beside them by the same shader's program that does; both groups in one submission.
void Antialiasing::BlitSievedParts(const RenderTexture& source, std::span<const PicturePart> parts,
                                   const RenderTexture& target)
{
    const int reach = Reach().value_or(0);
    std::vector<PicturePart> inside;
    std::vector<PicturePart> byTheEdge;
    for (const PicturePart& part : parts)
        (TapsFallInside(part, source, reach) ? inside : byTheEdge).push_back(part);
    Material& sieve = PassMaterial(Tuned[EdgeRow(mode)].sieveName);
    Material& pass = ModePass();
    SetTapsInside(pass, true);
    std::vector<Graphics::SievedParts> groups;
    if (!inside.empty())
        groups.push_back({.parts = inside, .sieve = &sieve, .pass = &pass});
    if (!byTheEdge.empty())
        groups.push_back({.parts = byTheEdge, .sieve = &sieve, .pass = &PassByTheEdge(pass)});
    Graphics::BlitSieved(&source, groups, target);
}

// A material of the same shader as the pass's own that keeps its taps inside the picture.
Material& Antialiasing::PassByTheEdge(const Material& pass)
{
    if (!passByTheEdge || &passByTheEdge->GetShader() != &pass.GetShader())
        passByTheEdge = Material::Create(std::string(pass.GetShader().name), BlendMode::Replace);
    SetTapsInside(*passByTheEdge, false);
    return *passByTheEdge;
}

Material& Antialiasing::ModePass()
{
    if (mode == Mode::NormalFilter)
        return PassMaterial(NormalShader);
    if (mode == Mode::SuperSample)
        return PassMaterial(SuperSampleShader);
    return PassMaterial(Tuned[EdgeRow(mode)].edgeName);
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

// Every mode keeps a pixel as it is where no edge runs, but for the marked covers that the edge-following modes make
// whole.
bool Antialiasing::KeepsAnAreaOf(const Color& color) const
{
    return !FollowsEdges() || std::ranges::find(MarkedCovers, Color32::From(color).a) == MarkedCovers.end();
}

bool Antialiasing::FollowsEdges() const
{
    return mode != Mode::NormalFilter && mode != Mode::SuperSample;
}

std::vector<std::string_view> Antialiasing::ShaderNames() const
{
    const TunedShaders& tuned = Tuned[EdgeRow(mode)];
    return {tuned.edgeName, tuned.sieveName, NormalShader, SuperSampleShader};
}

} // namespace Engine
