#include "engine/graphics/filters/Bloom.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"

#include "tests/engine/graphics/filters/FilterTest.h"

#include <algorithm>
#include <vector>

namespace Engine::Testing {
namespace {

class BloomTest : public FilterTest {
protected:
    static constexpr Rect Lamp = {140, 70, 40, 40};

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
