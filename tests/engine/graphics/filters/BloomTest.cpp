#include "engine/graphics/filters/Bloom.h"

#include "engine/device/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/filters/Antialiasing.h"

#include "tests/engine/graphics/filters/FilterTest.h"

#include <algorithm>
#include <vector>

namespace Engine::Testing {
namespace {

class BloomTest : public FilterTest {
protected:
    static constexpr Rect Lamp = {140, 70, 40, 40};

    // A glow added in place and one drawn into another picture each round once, at another step.
    static constexpr int RoundingApart = 1;

    // How far apart two pictures of one size are at the pixel where they differ most.
    static int LargestDistance(const Bitmap& first, const Bitmap& second)
    {
        int largest = 0;
        for (std::size_t index = 0; index < first.pixels.size(); ++index)
            largest = std::max(largest, ChannelDistance(first.pixels[index], second.pixels[index]));
        return largest;
    }

    // A lamp in the middle of the dark screen, and how much light lands a few pixels beside it.
    int GlowBesideLamp(Color lamp)
    {
        AddBox(canvas, Lamp, lamp);
        Draw();
        return PixelAt(185, 90).r;
    }
};

TEST_F(BloomTest, BrightPartsShedLightAroundThem)
{
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0.5f);
    bloom->SetIntensity(1.5f);
    EXPECT_GT(GlowBesideLamp(Color::White()), 20);
    EXPECT_TRUE(Shows(160, 90, Color::White()));
    EXPECT_TRUE(Shows(40, 40, Color::Black()));
}

TEST_F(BloomTest, NothingBelowTheThresholdGlows)
{
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0.5f);
    bloom->SetIntensity(1.5f);
    EXPECT_EQ(GlowBesideLamp(Color::Gray(0.45f)), 0);
    EXPECT_TRUE(Shows(160, 90, Color::Gray(0.45f)));
}

TEST_F(BloomTest, AWiderSpreadCarriesTheLightFurther)
{
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0);
    bloom->SetIntensity(1);
    bloom->SetBlurSpread(1);
    AddBox(canvas, Lamp, Color::White());
    Draw();
    const int narrow = PixelAt(215, 90).r;
    bloom->SetBlurSpread(4);
    Draw();
    EXPECT_GT(PixelAt(215, 90).r, narrow + 10) << narrow;
}

// The blur's taps lie on both sides of each pixel, so a spread below zero softens as far as the same spread above it.
TEST_F(BloomTest, ASpreadBelowZeroReachesAsFarAsAboveIt)
{
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0);
    bloom->SetIntensity(1);
    AddBox(canvas, Lamp, Color::White());
    bloom->SetBlurSpread(4);
    Draw();
    const Bitmap above = picture;
    bloom->SetBlurSpread(-4);
    Draw();
    EXPECT_EQ(picture.pixels, above.pixels);
}

// The glow is made much smaller than the picture: a thin line sheds the same light wherever it falls among the
// pixels that one pixel of the glow stands for, none of which the reduction skips.
TEST_F(BloomTest, AThinLineGlowsAlikeAtEveryPlaceInTheReduction)
{
    constexpr int LargestReduction = 8;
    constexpr int LineX = 160;
    constexpr int Beside = 6;
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0);
    bloom->SetIntensity(4);
    std::vector<int> glows;
    for (int offset = 0; offset < LargestReduction; ++offset) {
        const auto line = AddBox(canvas, {static_cast<float>(LineX + offset), 0, 1, ScreenHeight}, Color::White());
        Draw();
        glows.push_back(PixelAt(LineX + offset + Beside, 90).r);
        line->GetGameObject()->DestroyNow();
    }
    const auto [dimmest, brightest] = std::ranges::minmax(glows);
    EXPECT_GT(dimmest, 10);
    EXPECT_LE(brightest - dimmest, brightest / 3) << dimmest << " to " << brightest;
}

// A camera's chain lays the glow over the picture where the camera drew it; drawn into another picture, the glow is
// the same, also on a transparent picture, whose parts it makes as opaque as it is bright.
TEST_F(BloomTest, TheGlowLaidOverThePictureIsTheGlowDrawnIntoAnother)
{
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0.5f);
    bloom->SetIntensity(1.5f);
    bloom->SetEnabled(false);
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Color::Clear());
    AddBox(canvas, Lamp, Color::White());
    Draw();

    const auto apart = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    bloom->Render(*camera, *picture, *apart);
    bloom->AddInPlace(*camera, *picture, {0, 0, ScreenWidth, ScreenHeight});
    const Bitmap laidOver = picture->ReadPixels();
    const Bitmap drawnApart = apart->ReadPixels();
    EXPECT_GT(laidOver.At(185, 90).a, 20);
    EXPECT_EQ(laidOver.At(40, 40), Color32::From(Color::Clear()));
    for (const auto [x, y] : {std::pair(185, 90), std::pair(200, 90), std::pair(160, 125), std::pair(160, 90)}) {
        const Color32 over = laidOver.At(x, y);
        const Color32 into = drawnApart.At(x, y);
        EXPECT_NEAR(over.r, into.r, 2) << x << "," << y;
        EXPECT_NEAR(over.a, into.a, 2) << x << "," << y;
    }
}

// The glow is black over much of a view, and is laid only over the box round its light: the picture comes out as with
// the glow added over all of it, wherever the light lies, at the view's edges and corners too (the glow's 22 rows
// stand for the view's 180, so that its pixels do not fall on whole pixels of the view), and where there is none. The
// full bloom's vertices find the box in its glow, the optimised bloom's, whose glow is four or sixteen times larger,
// in its lit tiles.
TEST_F(BloomTest, TheGlowLaidRoundItsLightLeavesThePictureAsOverAllOfIt)
{
    struct Case {
        const char* where;
        std::vector<Rect> lamps;
    };
    const Case cases[] = {
        {"nowhere", {}},
        {"in the middle", {Lamp}},
        {"in two corners", {{0, 0, 16, 16}, {304, 164, 16, 16}}},
        {"at each edge", {{150, 0, 16, 16}, {0, 80, 16, 16}, {304, 90, 16, 16}, {100, 164, 16, 16}}},
        {"far apart", {{20, 150, 16, 16}, {280, 20, 16, 16}}},
    };
    // Unsoftened, the light ends sharply at the glow's rim, whose bright pixels the view's pixels beside them still
    // take in as they read between the glow's pixels.
    const auto full = AddFilter<Bloom>();
    full->SetBlurSpread(0);
    std::vector<Ref<BloomBase>> blooms = {full};
    for (const auto resolution : {BloomOptimized::Resolution::Low, BloomOptimized::Resolution::High}) {
        const auto optimised = AddFilter<BloomOptimized>();
        optimised->SetResolution(resolution);
        optimised->SetBlurSize(0);
        blooms.push_back(optimised);
    }
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    const auto apart = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Color::Black());
    for (const Ref<BloomBase>& bloom : blooms) {
        bloom->SetThreshold(0.5f);
        bloom->SetIntensity(1.5f);
        bloom->SetEnabled(false);
    }
    for (const Case& lit : cases) {
        std::vector<Ref<Image>> lamps;
        for (const Rect& lamp : lit.lamps)
            lamps.push_back(AddBox(canvas, lamp, Color::Gray(0.75f)));
        for (std::size_t kind = 0; kind < blooms.size(); ++kind) {
            Draw();
            const Bitmap unlit = picture->ReadPixels();
            blooms[kind]->Render(*camera, *picture, *apart);
            blooms[kind]->AddInPlace(*camera, *picture, {0, 0, ScreenWidth, ScreenHeight});
            const Bitmap laidOver = picture->ReadPixels();
            EXPECT_LE(LargestDistance(laidOver, apart->ReadPixels()), RoundingApart) << lit.where << ", bloom " << kind;
            EXPECT_EQ(laidOver.pixels == unlit.pixels, lit.lamps.empty()) << lit.where << ", bloom " << kind;
        }
        for (const Ref<Image>& lamp : lamps)
            lamp->GetGameObject()->DestroyNow();
    }
}

// The light round a lamp is the same alone as beside a second lamp in the far corner, whose light spreads the glow's
// box over all of the view; and where that lamp was a frame before, no light stays.
TEST_F(BloomTest, TheLightRoundALampIsTheSameWhereverElseTheGlowLies)
{
    constexpr Rect Near = {40, 40, 16, 16};
    constexpr int FarBeyondReach = 160;
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0.5f);
    bloom->SetIntensity(1.5f);
    camera->SetBackgroundColor(Color::Black());
    AddBox(canvas, Near, Color::White());
    const auto far = AddBox(canvas, {290, 150, 16, 16}, Color::White());
    Draw();
    const Bitmap besideTheFar = picture;
    far->GetGameObject()->DestroyNow();
    Draw();
    EXPECT_GT(PixelAt(60, 48).r, 0);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const Color32 alone = picture.At(x, y);
            if (x < FarBeyondReach)
                ASSERT_EQ(alone, besideTheFar.At(x, y)) << x << "," << y;
            else
                ASSERT_EQ(alone, Color32::From(Color::Black())) << x << "," << y;
        }
    }
}

// A camera that draws into a part of its target has its glow laid over that part alone, and as far as its light
// reaches there.
TEST_F(BloomTest, TheGlowOfAPartOfTheTargetStaysInThatPart)
{
    constexpr PixelRect Part = {60, 37, 203, 117};
    const auto bloom = AddFilter<Bloom>();
    bloom->SetThreshold(0.5f);
    bloom->SetIntensity(1.5f);
    bloom->SetEnabled(false);
    const auto picture = MakeAsset<RenderTexture>(ScreenWidth, ScreenHeight);
    camera->SetTargetTexture(picture);
    camera->SetBackgroundColor(Color::Black());
    AddBox(canvas, {50, 100, 16, 16}, Color::White());
    AddBox(canvas, {250, 40, 16, 16}, Color::White());
    Draw();
    const Bitmap unlit = picture->ReadPixels();

    const auto part = MakeAsset<RenderTexture>(Part.width, Part.height);
    const auto apart = MakeAsset<RenderTexture>(Part.width, Part.height);
    Graphics::BlitArea(&*picture, Graphics::AreaOf(*picture, Part), *part, {0, 0, Part.width, Part.height});
    bloom->Render(*camera, *part, *apart);
    bloom->AddInPlace(*camera, *picture, Part);
    const Bitmap laidOver = picture->ReadPixels();
    const Bitmap partLaidApart = apart->ReadPixels();
    EXPECT_NE(laidOver.pixels, unlit.pixels);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const int fromTop = ScreenHeight - 1 - y;
            const bool inPart = x >= Part.x && x < Part.x + Part.width && y >= Part.y && y < Part.y + Part.height;
            const Color32 wanted =
                inPart ? partLaidApart.At(x - Part.x, Part.height - 1 - (y - Part.y)) : unlit.At(x, fromTop);
            ASSERT_EQ(laidOver.At(x, fromTop), wanted) << x << "," << y;
        }
    }
}

// A figure drawn over a background that keeps its picture, as a stage's camera draws a character over its backdrop,
// sheds and takes the same light as over a background drawn anew in every frame: the backdrop's light, taken from it
// once, stands for the rest of the view, and where the figure stood a frame before the backdrop's light is back. A
// new threshold, as the dress-up's backgrounds set, takes it anew.
TEST_F(BloomTest, OverAKeptBackgroundTheGlowIsAsOverOneDrawnInEveryFrame)
{
    // Whole blocks of the full bloom's glow, which it needs to take the backdrop's light for the view's.
    constexpr int ViewHeight = 176;
    constexpr int BackgroundLayer = 10;
    constexpr std::array FigureAt = {Vector2(20, 30), Vector2(150, 60), Vector2(153, 63), Vector2(260, 100),
                                     Vector2(150, 60)};
    constexpr std::array Thresholds = {0.6f, 0.6f, 0.6f, 0.6f, 0.8f};
    Screen::SetResolution(ScreenWidth, ViewHeight, false);
    const Ref<Camera> background = GameObject::Create("BgCamera")->AddComponent<Camera>();
    background->SetDepth(-1);
    background->SetBackgroundColor(Color::Gray(0.3f));
    background->SetCullingMask(1 << BackgroundLayer);
    const Ref<Canvas> backdrop = AddCanvas(0);
    backdrop->SetRenderMode(RenderMode::ScreenSpaceCamera);
    backdrop->SetWorldCamera(background);
    for (const Ref<Image>& lamp :
         {AddBox(backdrop, {130, 50, 40, 30}, Color::White()), AddBox(backdrop, {0, 120, 90, 56}, Color::Gray(0.9f))})
        lamp->GetGameObject()->SetLayer(BackgroundLayer);
    backdrop->GetGameObject()->SetLayer(BackgroundLayer);
    camera->SetClearMode(ClearMode::Depth);
    camera->SetCullingMask(~(1 << BackgroundLayer));
    AddFilter<Antialiasing>();
    const Ref<Image> figure = AddBox(canvas, {0, 0, 24, 40}, Color::White());

    const auto bloom = AddFilter<Bloom>();
    std::vector<Ref<BloomBase>> blooms = {bloom};
    for (const auto resolution : {BloomOptimized::Resolution::Low, BloomOptimized::Resolution::High}) {
        const auto optimised = AddFilter<BloomOptimized>();
        optimised->SetResolution(resolution);
        blooms.push_back(optimised);
    }
    for (const Ref<BloomBase>& each : blooms)
        each->SetIntensity(1.5f);
    const auto framesWith = [&](bool keeps) {
        background->SetKeepsPicture(keeps);
        std::vector<Bitmap> frames;
        for (std::size_t frame = 0; frame < FigureAt.size(); ++frame) {
            figure->GetRectTransform()->SetOffsets(FigureAt[frame], FigureAt[frame] + Vector2(24, 40));
            for (const Ref<BloomBase>& each : blooms)
                each->SetThreshold(Thresholds[frame]);
            Draw();
            frames.push_back(picture);
        }
        return frames;
    };
    for (std::size_t kind = 0; kind < blooms.size(); ++kind) {
        for (std::size_t other = 0; other < blooms.size(); ++other)
            blooms[other]->SetEnabled(other == kind);
        // Twice, so that the backdrop is kept before the frames that are compared.
        framesWith(true);
        const std::vector<Bitmap> overKept = framesWith(true);
        const std::vector<Bitmap> overDrawn = framesWith(false);
        for (std::size_t frame = 0; frame < FigureAt.size(); ++frame)
            EXPECT_EQ(overKept[frame].pixels, overDrawn[frame].pixels) << "bloom " << kind << ", frame " << frame;
    }
}

TEST_F(BloomTest, TheOptimisedBloomGlowsToo)
{
    for (const auto resolution : {BloomOptimized::Resolution::Low, BloomOptimized::Resolution::High}) {
        const auto bloom = AddFilter<BloomOptimized>();
        bloom->SetResolution(resolution);
        bloom->SetIntensity(2);
        EXPECT_GT(GlowBesideLamp(Color::White()), 20) << NameOf(resolution);
        EXPECT_TRUE(bloom->CheckResources());
        bloom->DestroyComponentNow();
    }
}

} // namespace
} // namespace Engine::Testing
