#include "engine/graphics/filters/Bloom.h"

#include "engine/base/Fields.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view BrightShader = "filter/bloom-bright";
constexpr std::string_view EighthBrightShader = "filter/bloom-bright-eighth";
constexpr std::string_view GlowBlurShader = "filter/bloom-blur";
constexpr std::string_view AddShader = "filter/bloom-add";
constexpr std::string_view GlowShader = "filter/bloom-glow";
constexpr std::string_view LitTilesShader = "filter/bloom-lit-tiles";
constexpr int MaxRounds = 8;
constexpr int EighthReduction = 8;
constexpr int QuarterReduction = 4;
constexpr int HalfReduction = 2;
// The side of a tile of the glow in the pass that finds where its light is (in bloom-lit-tiles.glsl and
// bloom-glow-place.glsl too).
constexpr int GlowTileSize = 8;
// How much further each blur round reaches than the one before, so that a few of them soften widely.
constexpr float ReachGrowthPerRound = 0.5f;
// The blur's outermost taps, in steps of its direction (bloom-blur.glsl); a linear read there takes in one pixel more.
constexpr float BlurFarTap = 3.2307692308f;
constexpr Vector2 Across(1, 0);
constexpr Vector2 Down(0, 1);

// Takes four taps around each pixel of the smaller picture, so that no bright pixel is skipped in the reduction. Each
// tap falls between four pixels of the picture, which the linear filter averages: at a quarter of the size the four
// taps are the whole four-by-four block, the half and the quarter steps of a reduction chain in one pass.
constexpr std::string_view BrightPassSource =
#include "engine/graphics/filters/bloom-bright.glsl.inc"
    ;
const ShaderRegistration BrightPass({.name = BrightShader, .source = BrightPassSource});

// The same at an eighth of the size: sixteen taps, which are the whole eight-by-eight block.
constexpr std::string_view EighthBrightPassSource =
#include "engine/graphics/filters/bloom-bright-eighth.glsl.inc"
    ;
const ShaderRegistration EighthBrightPass({.name = EighthBrightShader, .source = EighthBrightPassSource});

// The bright pass that takes in every pixel of the block that a pixel of the glow stands for.
std::string_view BrightShaderFor(int reduction)
{
    return reduction == EighthReduction ? EighthBrightShader : BrightShader;
}

// The nine-tap Gaussian curve in five taps: each tap to the side lies between two of the curve's, at the point where
// the linear filter weighs them as the curve does. Written out, since a software device runs a loop over a table far
// slower than straight lines. Each pass is drawn only over the lit box of the bright pass, as far round it as the
// passes so far have spread its light, on a picture cleared first: nothing else of the glow can hold light.
constexpr std::string_view GlowBlurPassSource =
#include "engine/graphics/filters/bloom-blur.glsl.inc"
    ;
constexpr std::string_view GlowBlurPlacement =
#include "engine/graphics/filters/bloom-blur-place.glsl.inc"
#include "engine/graphics/filters/bloom-lit-box.glsl.inc"
    ;
const ShaderRegistration
    GlowBlurPass({.name = GlowBlurShader, .source = GlowBlurPassSource, .placement = GlowBlurPlacement});

// The glow makes transparent parts as opaque as it is bright, so that it shows on whatever the picture is laid over.
// The picture has the destination's size, so its pixel is fetched as it is rather than filtered.
constexpr std::string_view AddPassSource =
#include "engine/graphics/filters/bloom-add.glsl.inc"
    ;
const ShaderRegistration AddPass({.name = AddShader, .source = AddPassSource});

// Where the glow holds any light: the first and last lit column and row of each of its tiles. The glow is exactly black
// over much of a view whose light lies in a few places, and adding black changes no pixel, so the glow is laid only
// over the box round its light. The device finds the box itself from this small picture, which is never read back: a
// read back would wait for the drawing of the whole frame so far.
constexpr std::string_view LitTilesPassSource =
#include "engine/graphics/filters/bloom-lit-tiles.glsl.inc"
    ;
const ShaderRegistration LitTilesPass({.name = LitTilesShader, .source = LitTilesPassSource});

// The glow alone, laid over the picture where it lies with colour and coverage added: the same as the pass above where
// the picture's colours are premultiplied, which they are. Its quad over the view is drawn only over the box round
// the glow's light, which its vertices find in the lit tiles. One box, not a quad for each lit tile or row: a software
// device rasterises the blocks that a triangle's edge crosses a part at a time, so quads in rows or tiles, whose
// edges cross every block, cost more than they spare where the light is everywhere.
constexpr std::string_view GlowPassSource =
#include "engine/graphics/filters/bloom-glow.glsl.inc"
    ;
constexpr std::string_view GlowPlacement =
#include "engine/graphics/filters/bloom-glow-place.glsl.inc"
#include "engine/graphics/filters/bloom-lit-box.glsl.inc"
    ;
const ShaderRegistration GlowPass({.name = GlowShader, .source = GlowPassSource, .placement = GlowPlacement});

// A spread given in pixels of a quarter-size picture, in pixels of a picture of that reduction: the same reach.
float SpreadGivenAtQuarter(float spread, int reduction)
{
    return spread * QuarterReduction / static_cast<float>(reduction);
}

PixelRect WholeOf(const RenderTexture& texture)
{
    return {0, 0, texture.Width(), texture.Height()};
}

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
    MakeGlow(source, WholeOf(source));
    Material& add = PassMaterial(AddShader);
    add.SetTexture("_BloomTex", glow);
    add.SetFloat("_Intensity", intensity);
    Pass(source, destination, AddShader);
    add.SetTexture("_BloomTex", {});
}

void BloomBase::AddInPlace(const Camera&, const RenderTexture& target, const PixelRect& area)
{
    MakeGlow(target, area);
    FindLitTiles();
    if (!glowOver)
        glowOver = Material::Create(std::string(GlowShader), BlendMode::Plus);
    glowOver->SetFloat("_Intensity", intensity);
    glowOver->SetTexture("_GlowTiles", litTiles);
    const Vector2 viewSize(area.width, area.height);
    const Vector2 glowToView = viewSize / glow->Size();
    glowOver->SetVector("_GlowToView", {glowToView, viewSize});
    Graphics::DrawOver(&*glow, WholeTexture, target, area, *glowOver);
}

void BloomBase::MakeGlow(const RenderTexture& picture, const PixelRect& area)
{
    KeepGlowTextures(area.width / Reduction(), area.height / Reduction());
    Material& bright = PassMaterial(BrightShaderFor(Reduction()));
    bright.SetFloat("_Threshold", threshold);
    Graphics::BlitArea(&picture, Graphics::AreaOf(picture, area), *glow, WholeOf(*glow), &bright);
    FindLitTiles();
    BlurGlow();
}

void BloomBase::FindLitTiles()
{
    Pass(*glow, *litTiles, LitTilesShader);
}

void BloomBase::KeepGlowTextures(int width, int height)
{
    const Vector2 size(std::max(width, 1), std::max(height, 1));
    if (glow && glow->Size() == size)
        return;
    glow = MakeAsset<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    spare = MakeAsset<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    const auto tilesAcross = [](float pixels) { return (static_cast<int>(pixels) + GlowTileSize - 1) / GlowTileSize; };
    litTiles = MakeAsset<RenderTexture>(tilesAcross(size.x), tilesAcross(size.y));
}

void BloomBase::BlurGlow()
{
    Material& material = PassMaterial(GlowBlurShader);
    material.SetTexture("_GlowTiles", litTiles);
    const Vector2 size = glow->Size();
    const Vector2 texel = 1.0f / size;
    // How far the light has spread from the bright pass's lit box, in pixels of the glow.
    Vector2 spread(0);
    const auto blurInto = [&](const RenderTexture& from, const RenderTexture& into, Vector2 axis, float reach) {
        // The taps lie on both sides, so a spread given below zero reaches as far as above it.
        spread += axis * (std::ceil(BlurFarTap * std::abs(reach)) + 1);
        const Vector2 direction = axis * reach * texel;
        material.SetColor("_Direction", {direction.x, direction.y, 0, 0});
        material.SetVector("_Spread", {spread, size});
        Gl::Device::Get().Clear(into.DeviceSurface(), WholeOf(into), Color::Clear());
        Pass(from, into, GlowBlurShader);
    };
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        const float reach = Spread() * (1 + ReachGrowthPerRound * static_cast<float>(round));
        blurInto(*glow, *spare, Across, reach);
        blurInto(*spare, *glow, Down, reach);
    }
}

std::vector<std::string_view> BloomBase::ShaderNames() const
{
    return {BrightShaderFor(Reduction()), GlowBlurShader, AddShader, LitTilesShader, GlowShader};
}

void Bloom::ListFields(Fields& fields)
{
    ImageEffect::ListFields(fields);
    FIELDS(fields, threshold, intensity, blurSpread, blurIterations);
}

int Bloom::Reduction() const
{
    return EighthReduction;
}

float Bloom::Spread() const
{
    return SpreadGivenAtQuarter(blurSpread, Reduction());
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
    return SpreadGivenAtQuarter(blurSize, Reduction());
}

int BloomOptimized::Rounds() const
{
    return std::clamp(blurIterations, 1, MaxRounds);
}

} // namespace Engine
