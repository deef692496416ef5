#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

// Two taps of a blur pass, one on each side of the pixel, as far from it as `offset` pixels along the pass's direction
// (a linear read between two pixels there), each weighing `weight`.
struct BlurPair {
    float offset = 0;
    float weight = 0;
};

// The taps of one pass of a blur along one direction: the pixel itself and the pairs round it.
struct BlurPassTaps {
    float middle = 1;
    std::vector<BlurPair> pairs;
};

// The most pairs that a pass of the glow's blur reads (bloom-blur.glsl).
inline constexpr std::size_t MostBlurPairs = 5;

// The passes along one direction that soften a picture as rounds of the nine-tap Gaussian curve in five taps would,
// one round after another, each reaching as far as its entry in `reaches` (pixels between taps): the rounds that
// together need no more than `mostPairs` pairs are drawn as one pass, whose taps weigh each pixel as the rounds in
// turn weigh it, but for its outermost reads, which carry less than a thousandth of the light. A software device
// pays a round trip to its drawing threads for each pass, and the full bloom's two rounds read eleven taps a pixel in
// one pass where they read ten in two.
std::vector<BlurPassTaps> BlurPasses(std::span<const float> reaches, std::size_t mostPairs = MostBlurPairs);

} // namespace Engine
