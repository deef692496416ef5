#include "engine/graphics/filters/BlurTaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::Testing {
namespace {

using Row = std::vector<double>;

// Of the light of the brightest lamp, which is 1.
constexpr double LeftOutLight = 1.0 / 1024;

// A round of the nine-tap Gaussian curve in five taps, as the glow's blur drew each round in a pass of its own.
BlurPassTaps OneRound(float reach)
{
    const float along = std::abs(reach);
    return {.middle = 0.2270270270f,
            .pairs = {{.offset = 1.3846153846f * along, .weight = 0.3162162162f},
                      {.offset = 3.2307692308f * along, .weight = 0.0702702703f}}};
}

// A read between two pixels of the row, past its ends the end pixels, as a texture is read.
double ReadAt(const Row& row, double place)
{
    const double below = std::floor(place);
    const auto pixel = [&](double at) {
        return row[static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(row.size() - 1)))];
    };
    const double share = place - below;
    return pixel(below) * (1 - share) + pixel(below + 1) * share;
}

Row Blurred(const Row& row, const BlurPassTaps& taps)
{
    Row blurred(row.size());
    for (std::size_t x = 0; x < row.size(); ++x) {
        const auto here = static_cast<double>(x);
        double sum = row[x] * taps.middle;
        for (const BlurPair& pair : taps.pairs)
            sum += (ReadAt(row, here + pair.offset) + ReadAt(row, here - pair.offset)) * pair.weight;
        blurred[x] = sum;
    }
    return blurred;
}

// Light in the middle of a row, its ends dark and out of every blur's reach, so that no end pixel is read twice.
Row LampsInTheMiddle()
{
    Row row(160, 0.0);
    row[70] = 1;
    row[71] = 0.5;
    row[80] = 0.25;
    return row;
}

// Rounds that are drawn together blur the row as those rounds one after another do, but for the light of their
// outermost reads, a thousandth of the lamp's at most; each pass reads no more pairs than it may, and the full bloom's
// two rounds take one pass.
TEST(BlurTapsTest, ThePassesBlurARowAsTheRoundsInTurn)
{
    struct Case {
        std::vector<float> reaches;
        std::size_t passes;
    };
    const Case cases[] = {
        {{1.25f, 1.875f}, 1}, {{-1.25f, -1.875f}, 1},        {{0.5f}, 1}, {{0, 0}, 1}, {{2, 3}, 2},
        {{1, 1.5f, 2}, 2},    {{0.6f, 0.9f, 1.2f, 1.5f}, 2},
    };
    for (const Case& blur : cases) {
        Row inTurn = LampsInTheMiddle();
        for (const float reach : blur.reaches)
            inTurn = Blurred(inTurn, OneRound(reach));
        Row inPasses = LampsInTheMiddle();
        const std::vector<BlurPassTaps> passes = BlurPasses(blur.reaches);
        for (const BlurPassTaps& pass : passes) {
            EXPECT_LE(pass.pairs.size(), MostBlurPairs);
            inPasses = Blurred(inPasses, pass);
        }
        EXPECT_EQ(passes.size(), blur.passes) << blur.reaches.front();
        for (std::size_t x = 0; x < inTurn.size(); ++x)
            ASSERT_NEAR(inPasses[x], inTurn[x], LeftOutLight) << blur.reaches.front() << " at " << x;
    }
}

} // namespace
} // namespace Engine::Testing
