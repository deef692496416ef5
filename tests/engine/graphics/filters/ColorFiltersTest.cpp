#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/filters/ColorCorrectionCurves.h"
#include "engine/graphics/filters/ContrastEnhance.h"
#include "engine/graphics/filters/Tonemapping.h"
#include "engine/scene/Transform.h"
#include "tests/engine/graphics/filters/FilterTest.h"

#include <fmt/format.h>
#include <ranges>

namespace Engine::Testing {
namespace {

using ColorFiltersTest = FilterTest;
using Mode = Antialiasing::Mode;

// The smoothing's modes that follow the edges, each with a pass of its own, and all of its modes.
constexpr Mode EdgeFollowingModes[] = {Mode::FastLight, Mode::FastConsole, Mode::FastPresetA, Mode::FastPresetB};
constexpr Mode EveryMode[] = {Mode::FastLight,   Mode::FastConsole,  Mode::FastPresetA,
                              Mode::FastPresetB, Mode::NormalFilter, Mode::SuperSample};

// The picture in a render texture of its size, as a camera leaves what it drew.
Asset<RenderTexture> RenderedOf(const Bitmap& drawn)
{
    const auto rendered = MakeAsset<RenderTexture>(drawn.width, drawn.height);
    Graphics::Blit(MakeAsset<Texture>(drawn).Get(), *rendered);
    return rendered;
}

// The part of a picture within an area of it.
PicturePart PartOf(const RenderTexture& picture, const PixelRect& area)
{
    return {.from = Graphics::AreaOf(picture, area), .area = area};
}

TEST_F(ColorFiltersTest, CurvesBendEachChannelAfterTheSaturation)
{
    struct Case {
        std::vector<float> red, green, blue;
        float saturation;
        Color seen;
    };
    const Case cases[] = {
        {{0, 1}, {0, 1}, {0, 1}, 1, {1, 0, 0.5f}},
        {{1, 0}, {1, 0}, {0, 0.25f, 1}, 1, {0, 1, 0.25f}},
        {{0, 1}, {0, 1}, {0, 1}, 0, Color::Gray(0.299f + 0.114f * 0.5f)},
        {{}, {0, 0}, {1}, 1, {1, 0, 1}},
    };
    AddBox(canvas, {0, 0, 320, 180}, {1, 0, 0.5f});
    const auto curves = AddFilter<ColorCorrectionCurves>();
    for (const Case& test : cases) {
        curves->SetRedChannel(test.red);
        curves->SetGreenChannel(test.green);
        curves->SetBlueChannel(test.blue);
        curves->SetSaturation(test.saturation);
        Draw();
        EXPECT_TRUE(Shows(160, 90, test.seen)) << &test - cases;
    }
}

TEST_F(ColorFiltersTest, TonemappingFlattensTheLightTowardsWhite)
{
    struct Case {
        Tonemapping::Curve curve;
        float exposure;
        float seen;
    };
    const Case cases[] = {
        {Tonemapping::Curve::Photographic, 1, 1 - std::exp(-0.5f)},
        {Tonemapping::Curve::Reinhard, 1, 1 / 3.0f},
        {Tonemapping::Curve::Filmic, 4, 1},
    };
    AddBox(canvas, {0, 0, 320, 180}, Color::Gray(0.5f));
    const auto tonemapping = AddFilter<Tonemapping>();
    for (const Case& test : cases) {
        tonemapping->SetCurve(test.curve);
        tonemapping->SetExposure(test.exposure);
        Draw();
        EXPECT_TRUE(Shows(160, 90, Color::Gray(test.seen))) << NameOf(test.curve);
    }
}

TEST_F(ColorFiltersTest, ContrastEnhanceSharpensEdgesAboveItsThreshold)
{
    camera->SetBackgroundColor(Color::Gray(0.3f));
    AddBox(canvas, {0, 0, 160, 180}, Color::Gray(0.6f));
    const auto contrast = AddFilter<ContrastEnhance>();
    contrast->SetIntensity(1);
    Draw();
    EXPECT_GT(PixelAt(157, 90).r, 160);
    EXPECT_LT(PixelAt(163, 90).r, 70);
    EXPECT_TRUE(Shows(40, 90, Color::Gray(0.6f)));

    contrast->SetThreshold(0.5f);
    Draw();
    EXPECT_TRUE(Shows(157, 90, Color::Gray(0.6f)));
}

TEST_F(ColorFiltersTest, EveryAntialiasingModeSoftensTheStairsOfASlantedEdge)
{
    const auto box = AddBox(canvas, {60, -60, 200, 300}, Color::White());
    box->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(20.0f), Vector3(0, 0, 1)));
    const auto softPixels = [this] {
        Draw();
        int count = 0;
        for (int y = 20; y < 160; ++y) {
            for (int x = 0; x < 320; ++x)
                count += PixelAt(x, y).r > 30 && PixelAt(x, y).r < 225;
        }
        return count;
    };
    const int hard = softPixels();
    const auto antialiasing = AddFilter<Antialiasing>();
    for (const auto mode : EveryMode) {
        antialiasing->SetMode(mode);
        EXPECT_GT(softPixels(), hard + 100) << NameOf(mode);
    }
    EXPECT_TRUE(antialiasing->CheckResources());
}

// A camera that clears to a ground that the pass keeps smooths only near what it drew, and every mode gives the
// pixels of a pass over the whole picture, within the level by which a blended tap may round otherwise when it is
// placed from a part's own quad; a ground of an outline's marked cover, which the edge pass makes whole, takes the
// pass over all of it.
TEST_F(ColorFiltersTest, OverTheGroundItClearsToAntialiasingGivesThePixelsOfAPassOverTheWholeView)
{
    struct Case {
        Color ground;
        bool kept;
    };
    constexpr int RoundingLevels = 1;
    const Case cases[] = {
        {{0.1f, 0.12f, 0.2f, 1}, true},
        {Color::Clear(), true},
        {{0.16f, 0.11f, 0.13f, 254 / 255.0f}, false},
    };
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const auto unfiltered = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const auto overAll = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    const auto box = AddBox(canvas, {40, 20, 60, 80}, Color::White());
    box->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(20.0f), Vector3(0, 0, 1)));
    const auto antialiasing = AddFilter<Antialiasing>();
    for (const Case& test : cases) {
        camera->SetBackgroundColor(test.ground);
        for (const auto mode : EveryMode) {
            SCOPED_TRACE(fmt::format("{}, {}", &test - cases, NameOf(mode)));
            antialiasing->SetMode(mode);
            const bool followsEdges =
                mode != Antialiasing::Mode::NormalFilter && mode != Antialiasing::Mode::SuperSample;
            EXPECT_EQ(antialiasing->KeepsAnAreaOf(test.ground), test.kept || !followsEdges);
            antialiasing->SetEnabled(false);
            Draw();
            Graphics::Blit(picture.Get(), *unfiltered);
            antialiasing->Render(*camera, *unfiltered, *overAll);
            antialiasing->SetEnabled(true);
            Draw();
            const Bitmap seen = picture->ReadPixels();
            const Bitmap wanted = overAll->ReadPixels();
            ASSERT_EQ(seen.pixels.size(), wanted.pixels.size());
            int differing = 0;
            for (std::size_t pixel = 0; pixel < seen.pixels.size(); ++pixel)
                differing += ChannelDistance(seen.pixels[pixel], wanted.pixels[pixel]) > RoundingLevels ||
                             std::abs(seen.pixels[pixel].a - wanted.pixels[pixel].a) > RoundingLevels;
            EXPECT_EQ(differing, 0);
        }
    }
}

// The parts beside the picture's edge are drawn by programs that keep their taps inside it, those away from it by
// programs that need not, both in one submission: each part comes out as it does when it is drawn alone.
TEST_F(ColorFiltersTest, TheEdgePassDrawsPartsByThePicturesEdgeAndAwayFromItAsEachAlone)
{
    constexpr int Side = 96;
    Bitmap stairs(Side, Side, Color32::From(Color::Black()));
    for (int y = 0; y < Side; ++y) {
        for (int x = y / 3 + 30; x < Side; ++x)
            stairs.At(x, y) = Color32::White();
    }
    const auto source = RenderedOf(stairs);
    const std::array parts{PartOf(*source, {0, 0, 40, Side}), PartOf(*source, {48, 32, 24, 32})};
    const auto antialiasing = AddFilter<Antialiasing>();
    const auto together = MakeAsset<RenderTexture>(Side, Side);
    const auto apart = MakeAsset<RenderTexture>(Side, Side);
    for (const auto& target : {together, apart})
        Graphics::Blit(source.Get(), *target);
    antialiasing->RenderParts(*camera, *source, parts, *together);
    for (const PicturePart& part : parts)
        antialiasing->RenderParts(*camera, *source, {&part, 1}, *apart);
    const Bitmap seen = together->ReadPixels();
    EXPECT_EQ(seen.pixels, apart->ReadPixels().pixels);
    const Bitmap before = source->ReadPixels();
    const auto softened = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = left; x < right; ++x)
                count += seen.At(x, y) != before.At(x, y);
        }
        return count;
    };
    EXPECT_GT(softened(0, 40), 0) << "the part by the edge";
    EXPECT_GT(softened(48, 72), 0) << "the part away from it";
}

// The sieve keeps only what the pass would keep as it is, reading the same pixels, by the picture's edge and away from
// it: a sieved blit of every edge-following mode gives the pixels of its pass drawn alone over the same parts, over
// stairs, a gradient, an outline's marked pixels and line art.
TEST_F(ColorFiltersTest, TheEdgePassSievedGivesThePixelsOfThePassAlone)
{
    constexpr int Side = 64;
    constexpr std::uint8_t OutlineCover = 254;
    constexpr std::uint8_t LineArtCover = 253;
    Bitmap drawn(Side, Side, Color32::From(Color::Black()));
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const auto level = static_cast<std::uint8_t>(x * 3 + y);
            drawn.At(x, y) = x > y / 2 + 20 ? Color32::White() : Color32{level, 40, 90, 255};
        }
    }
    for (int y = 10; y < 50; ++y)
        drawn.At(y / 4 + 2, y) = {20, 20, 30, OutlineCover};
    for (int y = 40; y < 60; ++y) {
        for (int x = 44; x < 52; ++x)
            drawn.At(x, y) = {static_cast<std::uint8_t>(200 - y), 180, 60, LineArtCover};
    }
    const auto source = RenderedOf(drawn);
    const std::array parts{PartOf(*source, {0, 0, 36, Side}), PartOf(*source, {40, 12, 20, 44})};
    const auto antialiasing = AddFilter<Antialiasing>();
    const auto sieved = MakeAsset<RenderTexture>(Side, Side);
    const auto alone = MakeAsset<RenderTexture>(Side, Side);
    for (const auto mode : EdgeFollowingModes) {
        SCOPED_TRACE(NameOf(mode));
        antialiasing->SetMode(mode);
        const auto pass =
            Material::Create(fmt::format("filter/aa-edge-{}", static_cast<int>(mode)), BlendMode::Replace);
        for (const auto& target : {sieved, alone})
            Graphics::Blit(source.Get(), *target);
        antialiasing->RenderParts(*camera, *source, parts, *sieved);
        for (const PicturePart& part : parts)
            Graphics::BlitArea(source.Get(), part.from, *alone, part.area, pass.Get());
        const Bitmap seen = sieved->ReadPixels();
        EXPECT_EQ(seen.pixels, alone->ReadPixels().pixels);
        EXPECT_NE(seen.pixels, source->ReadPixels().pixels);
    }
}

// Outline pixels as the edge pass finds them marked: slivers of hull alone, in pairs and in chains of three and four,
// straight, slanted, bent and upright, and rows of such chains a pixel apart, where a layer lies on the one beneath
// it, and lines a pixel wide across, up and at slopes of a half and one, the shortest five pixels long. Every
// edge-following mode takes the slivers for the ground round them, and keeps each line whole and opaque but for the
// last pixel at each end, as a line's end has always been taken.
TEST_F(ColorFiltersTest, TheEdgePassDropsShortChainsOfOutlineAndKeepsLinesAPixelWide)
{
    constexpr int Side = 64;
    constexpr Color32 Ground{200, 210, 220, 255};
    constexpr Color32 Marked{20, 15, 25, 254};
    using Pixels = std::vector<std::pair<int, int>>;
    const std::vector<Pixels> slivers = {{{4, 4}},
                                         {{10, 4}, {11, 4}},
                                         {{16, 4}, {17, 4}, {18, 4}},
                                         {{24, 4}, {25, 5}, {26, 6}},
                                         {{32, 4}, {33, 4}, {34, 5}},
                                         {{40, 4}, {40, 5}, {40, 6}},
                                         {{46, 4}, {47, 4}, {49, 4}, {50, 4}, {52, 4}, {53, 4}, {54, 4}},
                                         {{4, 8}, {5, 8}, {6, 8}, {7, 8}},
                                         {{12, 8}, {13, 8}, {14, 9}, {15, 9}},
                                         {{20, 7}, {21, 8}, {22, 9}, {23, 10}},
                                         {{28, 7}, {28, 8}, {28, 9}, {28, 10}},
                                         {{34, 8}, {35, 8}, {37, 8}, {38, 8}, {39, 8}, {40, 8}}};
    std::vector<Pixels> lines(5);
    for (int x = 2; x < Side - 2; ++x)
        lines[0].emplace_back(x, 14);
    for (int x = 2; x < 40; ++x)
        lines[1].emplace_back(x, 20 + x / 2);
    for (int x = 46; x < Side - 2; ++x)
        lines[2].emplace_back(x, 22 + (x - 46));
    for (int y = 44; y < Side - 2; ++y)
        lines[3].emplace_back(56, y);
    for (int x = 46; x < 51; ++x)
        lines[4].emplace_back(x, 8);
    Bitmap drawn(Side, Side, Ground);
    for (const auto& [x, y] : slivers | std::views::join)
        drawn.At(x, y) = Marked;
    for (const auto& [x, y] : lines | std::views::join)
        drawn.At(x, y) = Marked;
    const auto source = RenderedOf(drawn);
    const auto target = MakeAsset<RenderTexture>(Side, Side);
    const auto isLine = [](Color32 pixel) { return pixel.r < 60 && pixel.a == 255; };

    const auto antialiasing = AddFilter<Antialiasing>();
    for (const auto mode : EdgeFollowingModes) {
        antialiasing->SetMode(mode);
        antialiasing->Render(*camera, *source, *target);
        const Bitmap seen = target->ReadPixels();
        for (const Pixels& sliver : slivers) {
            for (const auto& [x, y] : sliver)
                EXPECT_EQ(seen.At(x, y), Ground) << NameOf(mode) << ": " << x << ", " << y;
        }
        for (const Pixels& line : lines) {
            for (const auto& [x, y] : line | std::views::drop(1) | std::views::take(line.size() - 2))
                EXPECT_TRUE(isLine(seen.At(x, y))) << NameOf(mode) << ": " << x << ", " << y;
        }
    }
}

// A slanted outline a pixel wide with a stroke beside it, then a surface: a gold trim one or two pixels wide before a
// dark hakama, upright and lying down, which every edge-following mode keeps as drawn, where blending its pixels
// along the slant took in the outline and the hakama and broke it into half tones; and a shaded rim two pixels wide
// that steps up to a brighter surface, whose stairs are still smoothed.
TEST_F(ColorFiltersTest, TheEdgePassKeepsABrightStrokeAlongAnOutlineAndSmoothsAShadedRim)
{
    constexpr int Side = 64;
    constexpr int Margin = 6;
    constexpr Color32 Marked{41, 28, 33, 254};
    constexpr Color32 Gold{255, 194, 78, 255};
    constexpr Color32 Hakama{37, 41, 72, 255};
    constexpr Color32 Rim{141, 50, 38, 255};
    constexpr Color32 Red{229, 72, 47, 255};
    struct Case {
        Color32 stroke, beyond;
        int width;
        bool upright, keptAsDrawn;
    };
    const Case cases[] = {
        {Gold, Hakama, 1, true, true},  {Gold, Hakama, 2, true, true}, {Gold, Hakama, 1, false, true},
        {Gold, Hakama, 2, false, true}, {Rim, Red, 2, true, false},
    };
    const auto source = MakeAsset<RenderTexture>(Side, Side);
    const auto target = MakeAsset<RenderTexture>(Side, Side);
    const auto antialiasing = AddFilter<Antialiasing>();
    for (const Case& test : cases) {
        // Along the line, and across it from the outline.
        const auto at = [&](int along, int across) {
            const int x = 20 + along * 2 / 5 + across;
            return test.upright ? std::pair{x, along} : std::pair{along, x};
        };
        Bitmap drawn(Side, Side, test.beyond);
        for (int along = 0; along < Side; ++along) {
            for (int across = -20; across <= 0; ++across) {
                const auto [x, y] = at(along, across);
                drawn.At(x, y) = across == 0 ? Marked : Hakama;
            }
            for (int across = 1; across <= test.width; ++across) {
                const auto [x, y] = at(along, across);
                drawn.At(x, y) = test.stroke;
            }
        }
        Graphics::Blit(MakeAsset<Texture>(drawn).Get(), *source);
        for (const auto mode : EdgeFollowingModes) {
            antialiasing->SetMode(mode);
            antialiasing->Render(*camera, *source, *target);
            const Bitmap seen = target->ReadPixels();
            int changed = 0;
            for (int along = Margin; along < Side - Margin; ++along) {
                for (int across = 1; across <= test.width; ++across) {
                    const auto [x, y] = at(along, across);
                    changed += seen.At(x, y) != test.stroke;
                }
            }
            EXPECT_EQ(changed == 0, test.keptAsDrawn) << &test - cases << ", " << NameOf(mode) << ": " << changed;
        }
    }
}

// Drawn into a picture over a clear ground, as a character's own view is, the edge of a dark shape is found by its
// cover, and softened with its cover: the blended pixels are partly clear and keep the shape's colour, with no rim of
// the ground's black.
TEST_F(ColorFiltersTest, AntialiasingOverAClearGroundSoftensTheCoverAndKeepsTheColour)
{
    constexpr Color Outline{0.05f, 0.04f, 0.08f};
    constexpr int PartlyClear = 64;
    constexpr int FullyCovered = 224;
    constexpr int ColourTolerance = 8;
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Color::Clear());
    const auto box = AddBox(canvas, {60, -60, 200, 300}, Outline);
    box->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(20.0f), Vector3(0, 0, 1)));
    const auto partlyCovered = [&] {
        Draw();
        const Bitmap seen = picture->ReadPixels();
        std::vector<Color32> pixels;
        for (int y = 20; y < 160; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                if (const Color32 pixel = seen.At(x, y); pixel.a > PartlyClear && pixel.a < FullyCovered)
                    pixels.push_back(pixel);
            }
        }
        return pixels;
    };
    const std::size_t hard = partlyCovered().size();
    AddFilter<Antialiasing>()->SetMode(Antialiasing::Mode::FastLight);
    const std::vector<Color32> soft = partlyCovered();
    EXPECT_GT(soft.size(), hard + 100);
    const Color32 outline = Color32::From(Outline);
    for (const Color32& pixel : soft) {
        ASSERT_LE(ChannelDistance(pixel, outline), ColourTolerance);
    }
}

} // namespace
} // namespace Engine::Testing
