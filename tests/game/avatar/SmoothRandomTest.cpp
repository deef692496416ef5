/*
 * Checks that the random vectors depend on speed and frame time alone and change gently, and that
 * the noise beneath them is continuous and repeatable.
 */
#include "game/avatar/SmoothRandom.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Engine::Testing::EngineTest;

class SmoothRandomTest : public EngineTest {};

TEST_F(SmoothRandomTest, ASpeedOfZeroHoldsStillAndTimeMovesTheValuesSmoothly)
{
    const Vector3 still = SmoothRandom::GetVector3(0);
    const Vector3 now = SmoothRandom::GetVector3(20);
    // Asking twice within a frame gives the same vector, so callers do not disturb one another.
    EXPECT_EQ(SmoothRandom::GetVector3(20), now);
    Step();
    // Speed zero cancels the passing of time, so the value outlasts the frame.
    EXPECT_EQ(SmoothRandom::GetVector3(0), still);
    const Vector3 next = SmoothRandom::GetVector3(20);
    EXPECT_NE(next, now);
    EXPECT_LT(glm::length(next - now), 0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vector3 value = SmoothRandom::GetVector3(20);
        EXPECT_TRUE(std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z));
    }
}

TEST(GradientNoise, IsZeroOnTheLatticeAndContinuousBetween)
{
    const GradientNoise noise;
    EXPECT_EQ(noise.Noise(3, 7), 0);
    EXPECT_NEAR(noise.Noise(3.5f, 7.25f), noise.Noise(3.5001f, 7.25f), 1e-3f);
    // The fractal is handed a pointer to the noise, which is therefore declared first and outlives
    // it.
    const FractalNoise fractal(1.27f, 2.04f, 8.36f, &noise);
    EXPECT_EQ(fractal.HybridMultifractal(0.3f, 15.73f, 0), fractal.HybridMultifractal(0.3f, 15.73f, 0));
}

} // namespace
} // namespace VQX::Testing
