/*
 * Draws small scenes through three camera filters and checks single pixels of the result. The blur
 * tests depend on the order of draws, because each draw is compared with what the one before it
 * left. The fog test changes its settings between draws instead, first without a depth texture and
 * then with one.
 */
#include "engine/graphics/filters/CameraMotionBlur.h"
#include "engine/graphics/filters/GradientFog.h"
#include "engine/graphics/filters/MotionBlur.h"
#include "engine/scene/Transform.h"
#include "tests/engine/graphics/filters/FilterTest.h"

namespace Engine::Testing {
namespace {

using MotionFiltersTest = FilterTest;

TEST_F(MotionFiltersTest, MotionBlurLeavesAFadingTraceOfWhereThingsWere)
{
    const auto blur = AddFilter<MotionBlur>();
    blur->SetBlurAmount(0.5f);
    const auto box = AddBox(canvas, {0, 0, 100, 180}, Color::White());
    Draw();
    EXPECT_TRUE(Shows(50, 90, Color::White()));

    box->GetTransform()->SetLocalPosition(box->GetTransform()->LocalPosition() + Vector3(200, 0, 0));
    Draw();
    // At an amount of 0.5 each draw keeps half of the last result: the old place goes 1, 0.5,
    // 0.25, and the new one 0, 0.5, 0.75.
    EXPECT_TRUE(Shows(50, 90, Color::Gray(0.5f)));
    EXPECT_TRUE(Shows(250, 90, Color::Gray(0.5f)));
    Draw();
    EXPECT_TRUE(Shows(50, 90, Color::Gray(0.25f)));
    EXPECT_TRUE(Shows(250, 90, Color::Gray(0.75f)));

    // Switching the filter off and on must drop the kept picture, or 0.125 would still show here.
    blur->SetEnabled(false);
    blur->SetEnabled(true);
    Draw();
    EXPECT_TRUE(Shows(50, 90, Color::Black()));
}

TEST_F(MotionFiltersTest, CameraMotionBlurSmearsOnlyWhileTheCameraTurns)
{
    camera->SetFieldOfView(60);
    const auto stripe = AddBox(canvas, {150, 0, 20, 180}, Color::White());
    AddFilter<CameraMotionBlur>()->SetMaxVelocity(40);
    // The stripe covers x 150 to 170, so both samples lie ten pixels outside it.
    const auto litBeside = [this] { return PixelAt(180, 90).r + PixelAt(140, 90).r; };
    Draw();
    Draw();
    EXPECT_EQ(litBeside(), 0);

    camera->GetTransform()->SetLocalEulerAngles({0, 10, 0});
    Draw();
    EXPECT_GT(litBeside(), 40);
    Draw();
    EXPECT_EQ(litBeside(), 0);
}

TEST_F(MotionFiltersTest, FogRunsThroughItsGradientWithTheDistance)
{
    AddBox(canvas, {0, 0, 320, 180}, Color::Black());
    const auto fog = AddFilter<GradientFog>();
    fog->SetGradient({{1, 0, 0, 0}, {1, 0, 0, 1}});
    fog->SetDistances(0, 10);
    Draw();
    EXPECT_TRUE(Shows(160, 1, Color::Black(), 4));
    EXPECT_TRUE(Shows(160, 90, {0.5f, 0, 0}, 4));
    EXPECT_TRUE(Shows(160, 178, {1, 0, 0}, 4));

    Bitmap depth(1, 1, Color32::From(Color::Gray(0.5f)));
    camera->SetClipPlanes(0, 20);
    fog->SetDepthTexture(Texture::FromPixels(depth));
    Draw();
    // Depth 0.5 of a far plane at 20 is distance 10, the gradient's end, even in the top row.
    EXPECT_TRUE(Shows(160, 1, {1, 0, 0}, 4));
}

} // namespace
} // namespace Engine::Testing
