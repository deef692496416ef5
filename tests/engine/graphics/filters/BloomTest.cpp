#include "engine/graphics/filters/Bloom.h"

#include "tests/engine/graphics/filters/FilterTest.h"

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
