#pragma once

#include <cstdint>

// The engine's shared pseudo-random generator. A seed gives the same numbers on every platform. It is not fit for
// secrets: those come from `Crypto::RandomBytes`.
namespace Engine::Random {

// Restarts the sequence, unless the seed is pinned.
void SetSeed(int seed);
// Restarts the sequence and makes `SetSeed` do nothing for the rest of the run, so that the run can be repeated.
void PinSeed(int seed);

// Uniform in [min, max). An empty range gives min; a reversed one is uniform in (max, min].
int Range(int min, int max);
// Uniform in [min, max].
float Range(float min, float max);
// Uniform in [0, 1].
float Value();
// 32 random bits.
std::uint32_t Bits();

} // namespace Engine::Random
