#include "engine/graphics/filters/Bloom.h"

#include "engine/base/Fields.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PictureSignature.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Vertex.h"
#include "engine/graphics/filters/BlurTaps.h"
#include "engine/graphics/gl/Device.h"

#include <algorithm>
#include <array>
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
// How much further each blur round reaches than the one before, so that a few of them soften widely.
constexpr float ReachGrowthPerRound = 0.5f;
// Defined for the glow laid over the view where its lit tiles give the box round its light (bloom-glow-place.glsl).
constexpr std::string_view FromTilesKeyword = "GLOW_FROM_TILES";
// The side of a tile of the glow in the pass that finds where its light is (in bloom-lit-tiles.glsl and
// bloom-glow-place.glsl too).
constexpr int GlowTileSize = 8;
// Defined for a blur pass that reads more pairs than a round's own two (bloom-blur.glsl).
constexpr std::string_view WideBlurKeyword = "BLUR_WIDE";
constexpr std::size_t RoundPairs = 2;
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

// A pass of the glow's blur along one direction, with the taps that BlurPasses gives it.
constexpr std::string_view GlowBlurPassSource =
#include "engine/graphics/filters/bloom-blur.glsl.inc"
    ;
const ShaderRegistration GlowBlurPass({.name = GlowBlurShader, .source = GlowBlurPassSource});

// The glow makes transparent parts as opaque as it is bright, so that it shows on whatever the picture is laid over.
// The picture has the destination's size, so its pixel is fetched as it is rather than filtered.
constexpr std::string_view AddPassSource =
#include "engine/graphics/filters/bloom-add.glsl.inc"
    ;
const ShaderRegistration AddPass({.name = AddShader, .source = AddPassSource});

// The glow alone, laid over the picture where it lies with colour and coverage added: the same as the pass above where
// the picture's colours are premultiplied, which they are. The glow is exactly black over much of a view whose light
// lies in a few places, and adding black changes no pixel, so its quad over the view is drawn only over the box round
// the glow's light, which its vertices find in the glow: nothing is read back, which would wait for the drawing of
// the whole frame so far. One box, not a quad for each lit tile or row: a software device rasterises the blocks that
// a triangle's edge crosses a part at a time, so quads in rows or tiles, whose edges cross every block, cost more than
// they spare where the light is everywhere.
constexpr std::string_view GlowPassSource =
#include "engine/graphics/filters/bloom-glow.glsl.inc"
    ;
constexpr std::string_view GlowPlacement =
#include "engine/graphics/filters/bloom-glow-place.glsl.inc"
    ;

// For a glow made at a quarter or a half of the view, where the box is found from the first and last lit column and row
// of each of the glow's tiles, which this small picture holds.
constexpr std::string_view LitTilesPassSource =
#include "engine/graphics/filters/bloom-lit-tiles.glsl.inc"
    ;
const ShaderRegistration LitTilesPass({.name = LitTilesShader, .source = LitTilesPassSource});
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

int FloorDivide(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

int CeilDivide(int value, int by)
{
    return -FloorDivide(-value, by);
}

// The blocks of `block` pixels of the view's area that meet a drawn area of the target, and those beside them, since a
// reduction to half reads a little past its own block: in pixels of the glow, which may lie outside it.
PixelRect BlocksMeeting(const PixelRect& drawn, const PixelRect& area, int block)
{
    const int left = FloorDivide(drawn.x - area.x, block) - 1;
    const int bottom = FloorDivide(drawn.y - area.y, block) - 1;
    const int right = CeilDivide(drawn.x + drawn.width - area.x, block) + 1;
    const int top = CeilDivide(drawn.y + drawn.height - area.y, block) + 1;
    return {left, bottom, right - left, top - bottom};
}

// Hands a pass its taps: the pairs past those that it has weigh nothing.
void SetBlurTaps(Material& material, const BlurPassTaps& taps)
{
    // Two pairs to a vector: room for an even number of them.
    std::array<BlurPair, MostBlurPairs + 1> pairs{};
    std::ranges::copy(taps.pairs, pairs.begin());
    const auto twoPairs = [&](std::size_t first) {
        return Vector4(pairs[first].offset, pairs[first].weight, pairs[first + 1].offset, pairs[first + 1].weight);
    };
    material.SetFloat("_Middle", taps.middle);
    material.SetVector("_Pairs01", twoPairs(0));
    material.SetVector("_Pairs23", twoPairs(2));
    material.SetVector("_Pair4", twoPairs(4));
    if (taps.pairs.size() > RoundPairs)
        material.EnableKeyword(WideBlurKeyword);
    else
        material.DisableKeyword(WideBlurKeyword);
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
    LayGlow(target, area);
}

void BloomBase::AddInPlaceOver(const Camera&, const RenderTexture& target, const PixelRect& area,
                               const FilterGround& ground)
{
    if (CanTakeLightFrom(ground, target, area))
        MakeGlowOver(target, area, ground);
    else
        MakeGlow(target, area);
    LayGlow(target, area, ground.within);
}

std::optional<GroundReach> BloomBase::ReachOver(const FilterGround& ground, const RenderTexture& target,
                                                const PixelRect& area) const
{
    if (!CanTakeLightFrom(ground, target, area))
        return std::nullopt;
    const int block = Reduction();
    // The view's pixels read the glow between two of its pixels.
    const int glowReach = BlurReach() + 1;
    GroundReach reach;
    for (const PixelRect& drawn : ground.drawn) {
        const PixelRect blocks = BlocksMeeting(drawn, area, block);
        const PixelRect inView{area.x + (blocks.x - glowReach) * block, area.y + (blocks.y - glowReach) * block,
                               (blocks.width + 2 * glowReach) * block, (blocks.height + 2 * glowReach) * block};
        if (const PixelRect within = inView.Intersection(area); !within.IsEmpty())
            reach.areas.push_back(within);
    }
    PictureSignature settings;
    settings.Add(ground.shows);
    settings.Add(area);
    settings.Add(target.Size());
    settings.Add(threshold);
    settings.Add(intensity);
    settings.Add(block);
    settings.Add(Spread());
    settings.Add(Rounds());
    reach.settings = settings.Value();
    return reach;
}

void BloomBase::LayGlow(const RenderTexture& target, const PixelRect& area, std::span<const PixelRect> within)
{
    if (!glowOver)
        glowOver = Material::Create(std::string(GlowShader), BlendMode::Plus);
    glowOver->SetFloat("_Intensity", intensity);
    FindBoxFromTiles();
    const Vector2 viewSize(area.width, area.height);
    const Vector2 glowToView = viewSize / glow->Size();
    glowOver->SetVector("_GlowToView", {glowToView, viewSize});
    Graphics::DrawOver(&*glow, WholeTexture, target, area, *glowOver, within);
}

void BloomBase::MakeGlow(const RenderTexture& picture, const PixelRect& area)
{
    KeepGlowTextures(area.width / Reduction(), area.height / Reduction());
    Material& bright = PassMaterial(BrightShaderFor(Reduction()));
    bright.SetFloat("_Threshold", threshold);
    Graphics::BlitArea(&picture, Graphics::AreaOf(picture, area), *glow, WholeOf(*glow), &bright);
    BlurGlow();
}

bool BloomBase::CanTakeLightFrom(const FilterGround& ground, const RenderTexture& target, const PixelRect& area) const
{
    return ground.picture && ground.picture->Size() == target.Size() && area == WholeOf(target) &&
           area.width % Reduction() == 0 && area.height % Reduction() == 0;
}

void BloomBase::MakeGlowOver(const RenderTexture& picture, const PixelRect& area, const FilterGround& ground)
{
    KeepGlowTextures(area.width / Reduction(), area.height / Reduction());
    KeepGroundLight(ground, area);
    Gl::Device::Get().Copy(groundLight.light->DeviceSurface(), WholeOf(*glow), glow->DeviceSurface(), WholeOf(*glow));
    BrightenBlocksMeeting(ground.drawn, picture, area);
    BlurGlow();
}

void BloomBase::KeepGroundLight(const FilterGround& ground, const PixelRect& area)
{
    GroundLight& kept = groundLight;
    if (kept.light && kept.light->Size() == glow->Size() && kept.shows == ground.shows && kept.threshold == threshold)
        return;
    if (!kept.light || kept.light->Size() != glow->Size())
        kept.light = MakeAsset<RenderTexture>(glow->Width(), glow->Height());
    Material& bright = PassMaterial(BrightShaderFor(Reduction()));
    bright.SetFloat("_Threshold", threshold);
    Graphics::BlitArea(ground.picture, Graphics::AreaOf(*ground.picture, area), *kept.light, WholeOf(*kept.light),
                       &bright);
    kept.shows = ground.shows;
    kept.threshold = threshold;
}

void BloomBase::BrightenBlocksMeeting(std::span<const PixelRect> areas, const RenderTexture& picture,
                                      const PixelRect& area)
{
    const int block = Reduction();
    const PixelRect wholeGlow = WholeOf(*glow);
    // The quad of the pass over the whole of the glow, cut down to the blocks: each pixel of the glow reads the
    // picture just as that pass reads it there.
    VertexList quad;
    AddQuad(quad, {-1, -1, 2, 2}, Graphics::AreaOf(picture, area), Color32::White());
    Material& bright = PassMaterial(BrightShaderFor(Reduction()));
    bright.SetFloat("_Threshold", threshold);
    DrawList list;
    list.Begin(Matrix4(1), wholeGlow);
    for (const PixelRect& drawn : areas) {
        const PixelRect blocks = BlocksMeeting(drawn, area, block).Intersection(wholeGlow);
        if (!blocks.IsEmpty())
            list.Add(quad, Matrix4(1), {.texture = &picture, .material = &bright, .clip = blocks});
    }
    Gl::Device::Get().Submit(glow->DeviceSurface(), list);
}

bool BloomBase::FindsBoxInTiles() const
{
    return Reduction() < EighthReduction;
}

void BloomBase::FindBoxFromTiles()
{
    if (!FindsBoxInTiles()) {
        glowOver->DisableKeyword(FromTilesKeyword);
        return;
    }
    Pass(*glow, *litTiles, LitTilesShader);
    glowOver->SetTexture("_GlowTiles", litTiles);
    glowOver->EnableKeyword(FromTilesKeyword);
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

std::vector<BlurPassTaps> BloomBase::BlurPassesOfRounds() const
{
    std::vector<float> reaches;
    for (int round = 0; round < Rounds(); ++round)
        reaches.push_back(Spread() * (1 + ReachGrowthPerRound * static_cast<float>(round)));
    return BlurPasses(reaches);
}

int BloomBase::BlurReach() const
{
    // A read between two pixels takes in the one past its place, and one more where rounding moves it a little.
    constexpr float RoundingSlack = 0.01f;
    int reach = 0;
    for (const BlurPassTaps& taps : BlurPassesOfRounds()) {
        float furthest = 0;
        for (const BlurPair& pair : taps.pairs)
            furthest = std::max(furthest, std::abs(pair.offset));
        reach += FloorToInt(furthest + RoundingSlack) + 1;
    }
    return reach;
}

void BloomBase::BlurGlow()
{
    Material& material = PassMaterial(GlowBlurShader);
    const Vector2 texel = 1.0f / glow->Size();
    const auto blurAlong = [&](const RenderTexture& from, const RenderTexture& into, Vector2 axis) {
        material.SetVector("_Direction", {axis * texel, 0, 0});
        Pass(from, into, GlowBlurShader);
    };
    for (const BlurPassTaps& taps : BlurPassesOfRounds()) {
        SetBlurTaps(material, taps);
        blurAlong(*glow, *spare, Across);
        blurAlong(*spare, *glow, Down);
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
