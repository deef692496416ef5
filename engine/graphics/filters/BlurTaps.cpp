#include "engine/graphics/filters/BlurTaps.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The nine-tap Gaussian curve in five taps: each tap to the side lies between two of the curve's, at the point where
// a linear read weighs them as the curve does.
constexpr float RoundMiddle = 0.2270270270f;
constexpr BlurPair RoundNear = {.offset = 1.3846153846f, .weight = 0.3162162162f};
constexpr BlurPair RoundFar = {.offset = 3.2307692308f, .weight = 0.0702702703f};

// The outermost pairs of a pass for several rounds that weigh less than this together are left out, and the rest weigh
// that much more: the light that they carry is less than a quarter of a level of the brightest glow, and their reads
// cost as much as any.
constexpr double NegligiblePairWeight = 1.0 / 1024;

// What a blur along one direction weighs each pixel by, from the furthest on one side to the furthest on the other:
// symmetric, with the pixel itself in the middle.
using Weights = std::vector<double>;

std::size_t MiddleOf(const Weights& weights)
{
    return weights.size() / 2;
}

// Where a linear read that far from the pixel lands, shared between the two pixels round it.
void AddRead(Weights& weights, double offset, double weight)
{
    const double below = std::floor(offset);
    const double share = offset - below;
    const auto at = static_cast<std::ptrdiff_t>(MiddleOf(weights)) + static_cast<std::ptrdiff_t>(below);
    weights[static_cast<std::size_t>(at)] += weight * (1 - share);
    if (share > 0)
        weights[static_cast<std::size_t>(at + 1)] += weight * share;
}

// The taps of one round, reaching `reach` pixels between taps; on both sides, whichever its sign.
BlurPassTaps RoundTaps(float reach)
{
    const float along = std::abs(reach);
    return {.middle = RoundMiddle,
            .pairs = {{.offset = RoundNear.offset * along, .weight = RoundNear.weight},
                      {.offset = RoundFar.offset * along, .weight = RoundFar.weight}}};
}

Weights WeightsOf(const BlurPassTaps& taps)
{
    float furthest = 0;
    for (const BlurPair& pair : taps.pairs)
        furthest = std::max(furthest, pair.offset);
    Weights weights(2 * (static_cast<std::size_t>(std::ceil(furthest)) + 1) + 1, 0.0);
    weights[MiddleOf(weights)] = taps.middle;
    for (const BlurPair& pair : taps.pairs) {
        AddRead(weights, pair.offset, pair.weight);
        AddRead(weights, -pair.offset, pair.weight);
    }
    return weights;
}

// One blur after the other: each pixel weighs as the first spreads it and the second spreads that again.
Weights InTurn(const Weights& first, const Weights& second)
{
    Weights both(first.size() + second.size() - 1, 0.0);
    for (std::size_t one = 0; one < first.size(); ++one) {
        for (std::size_t other = 0; other < second.size(); ++other)
            both[one + other] += first[one] * second[other];
    }
    return both;
}

// Leaves out the outermost pairs that weigh next to nothing, and shares their weight out among the rest.
void LeaveOutNegligible(BlurPassTaps& taps)
{
    double left = 0;
    while (!taps.pairs.empty() && 2.0 * taps.pairs.back().weight + left < NegligiblePairWeight) {
        left += 2.0 * taps.pairs.back().weight;
        taps.pairs.pop_back();
    }
    const auto kept = static_cast<float>(1 / (1 - left));
    taps.middle *= kept;
    for (BlurPair& pair : taps.pairs)
        pair.weight *= kept;
}

// The weights in reads between two pixels: the pixel itself, then each two pixels on a side in one read, at the point
// where a linear read weighs them as the weights do.
BlurPassTaps TapsOf(const Weights& weights)
{
    const std::size_t middle = MiddleOf(weights);
    BlurPassTaps taps{.middle = static_cast<float>(weights[middle])};
    for (std::size_t away = 1; middle + away < weights.size(); away += 2) {
        const double nearer = weights[middle + away];
        const double further = middle + away + 1 < weights.size() ? weights[middle + away + 1] : 0.0;
        if (nearer + further <= 0)
            continue;
        taps.pairs.push_back({.offset = static_cast<float>(static_cast<double>(away) + further / (nearer + further)),
                              .weight = static_cast<float>(nearer + further)});
    }
    LeaveOutNegligible(taps);
    return taps;
}

// The weights of the rounds of a pass in turn.
Weights WeightsOfRounds(std::span<const float> reaches)
{
    Weights weights = WeightsOf(RoundTaps(reaches.front()));
    for (const float reach : reaches.subspan(1))
        weights = InTurn(weights, WeightsOf(RoundTaps(reach)));
    return weights;
}

// A round alone keeps its own five taps; rounds together take the taps of their weights.
BlurPassTaps PassTaps(std::span<const float> reaches)
{
    return reaches.size() == 1 ? RoundTaps(reaches.front()) : TapsOf(WeightsOfRounds(reaches));
}

} // namespace

std::vector<BlurPassTaps> BlurPasses(std::span<const float> reaches, std::size_t mostPairs)
{
    std::vector<BlurPassTaps> passes;
    std::size_t first = 0;
    while (first < reaches.size()) {
        std::size_t end = first + 1;
        while (end < reaches.size() && PassTaps(reaches.subspan(first, end + 1 - first)).pairs.size() <= mostPairs)
            ++end;
        passes.push_back(PassTaps(reaches.subspan(first, end - first)));
        first = end;
    }
    return passes;
}

} // namespace Engine
