/*
 * One Mersenne Twister, seeded from the system's entropy when a run first uses it, serves all
 * callers. Value and both ranges scale what Bits draws, so the order of calls decides which number
 * each caller gets.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace Engine::Random {
namespace {

// The standard fixes the output of mt19937 but not that of its distributions, so the ranges are made here.
struct Generator {
    std::mt19937 bits{std::random_device()()};
    bool isPinned = false;
};

PerRun<Generator> generator;

} // namespace

void SetSeed(int seed)
{
    if (!generator->isPinned)
        generator->bits.seed(static_cast<std::uint32_t>(seed));
}

void PinSeed(int seed)
{
    generator->bits.seed(static_cast<std::uint32_t>(seed));
    generator->isPinned = true;
}

int Range(int min, int max)
{
    // Returns before the draw, so an empty range does not advance the sequence.
    if (min == max)
        return min;
    const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
    // Scales 32 bits to 0..span-1: with a span of 10, the bits 0x80000000 give 5.
    const auto step = static_cast<std::int64_t>(Bits() * span >> 32);
    return static_cast<int>(min < max ? min + step : min - step);
}

float Range(float min, float max)
{
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float Value()
{
    constexpr std::uint32_t Mantissa = 0xFFFFFF;
    return static_cast<float>(Bits() & Mantissa) / static_cast<float>(Mantissa);
}

std::uint32_t Bits()
{
    return static_cast<std::uint32_t>(generator->bits());
}

} // namespace Engine::Random
