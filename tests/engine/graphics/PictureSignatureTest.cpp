#include "engine/graphics/PictureSignature.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace Engine::Testing {
namespace {

std::uint64_t SumOf(std::span<const float> values)
{
    PictureSignature signature;
    signature.AddAll(values);
    return signature.Value();
}

// A quad's corners as a list holds them, one place and its change at a time: a changed bit anywhere, and two corners
// mirrored at once, whose signs are the high bits of their words and would cancel in a sum that carries bits up only.
TEST(PictureSignatureTest, AnyChangedBitAndCornersMirroredInPairsChangeTheSum)
{
    std::array<float, 9> corners{12, 40, 0.5f, 140, 40, 0.5f, 12, 96, 0.25f};
    const std::uint64_t before = SumOf(corners);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        for (int bit = 0; bit < 32; ++bit) {
            std::array<float, 9> changed = corners;
            // Through its bytes: a float may not be written as a std::uint32_t, and a flip that makes a NaN must reach
            // the sum as it is.
            std::uint32_t word = 0;
            std::memcpy(&word, &changed[index], sizeof word);
            word ^= 1U << bit;
            std::memcpy(&changed[index], &word, sizeof word);
            EXPECT_NE(SumOf(changed), before) << index << " " << bit;
        }
    }
    std::array<float, 9> mirrored = corners;
    mirrored[1] = -mirrored[1];
    mirrored[3] = -mirrored[3];
    EXPECT_NE(SumOf(mirrored), before);
}

} // namespace
} // namespace Engine::Testing
