/*
 * Does the per-sample arithmetic of the synthesiser: mixing, unit conversion, noise, filters and
 * table lookup. Noise and the filters carry state from one call to the next, so an instance serves
 * one signal, fed in order.
 */
#include "tools/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace Synth {

namespace {
constexpr size_t TableLength = 1024;
// 19845 Hz, a little below half the sample rate, where the tangent in Tune would grow without
// bound.
constexpr float HighestFrequency = SampleRate * 0.45f;
} // namespace

void Stereo::Resize(size_t length)
{
    left.resize(length);
    right.resize(length);
}

void Stereo::Add(const Mono& sound, size_t start, float gain, float pan)
{
    Resize(std::max(Length(), start + sound.size()));
    // Keeps the power equal across the pan: the middle gives both sides about 0.707 of the gain,
    // and -1 gives the left all of it.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * Pi / 4;
    const float leftGain = gain * std::cos(angle);
    const float rightGain = gain * std::sin(angle);
    for (size_t i = 0; i < sound.size(); ++i) {
        left[start + i] += sound[i] * leftGain;
        right[start + i] += sound[i] * rightGain;
    }
}

size_t ToSamples(double seconds)
{
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * SampleRate));
}

float ToFrequency(float note)
{
    return 440 * std::exp2((note - 69) / 12);
}

float DecayFactor(float seconds)
{
    // Times under one sample, 0 included, count as one sample, which avoids a division by zero.
    return std::pow(0.001f, SampleTime / std::max(seconds, SampleTime));
}

float SmoothStep(float from, float to, float value)
{
    // Tested first, so equal bounds make a plain step and never reach the division.
    if (value >= to)
        return 1;
    if (value <= from)
        return 0;
    const float t = (value - from) / (to - from);
    return t * t * (3 - 2 * t);
}

// The lowest bit is set because a state of 0 would stay 0 for ever.
Noise::Noise(uint32_t seed) : state(seed * 2654435761u | 1) {}

float Noise::Next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
}

LowPass::LowPass(float cutoff) : rate(1 - std::exp(-Tau * cutoff * SampleTime)) {}

BandPass::BandPass(float centre, float sharpness) : damping(1 / std::max(sharpness, 0.1f))
{
    Tune(centre);
}

void BandPass::Tune(float centre)
{
    slope = std::tan(Pi * std::min(centre, HighestFrequency) * SampleTime);
}

// A state-variable filter with trapezoidal integrators.
float BandPass::Process(float input)
{
    // Solves both integrators for the current sample at once; `band` and `low` must keep their old
    // values until both results are known.
    const float bandNow = (band + slope * (input - low)) / (1 + slope * (slope + damping));
    const float lowNow = low + slope * bandNow;
    band = 2 * bandNow - band;
    low = 2 * lowNow - low;
    return bandNow * damping;
}

// The extra sample repeats the first, so At can read `index + 1` without wrapping.
Wavetable::Wavetable(const std::vector<float>& harmonics, float frequency) : samples(TableLength + 1)
{
    for (size_t index = 0; index < harmonics.size(); ++index) {
        const auto number = static_cast<float>(index + 1);
        if (number * frequency > HighestFrequency)
            break;
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += harmonics[index] * std::sin(Tau * number * static_cast<float>(i) / TableLength);
    }
}

float Wavetable::At(double phase) const
{
    const double position = phase * TableLength;
    const auto whole = static_cast<size_t>(position);
    // Phase 2.25 gives position 2304 and index 256, a quarter into the table.
    const size_t index = whole % TableLength;
    const auto fraction = static_cast<float>(position - static_cast<double>(whole));
    return samples[index] + (samples[index + 1] - samples[index]) * fraction;
}

} // namespace Synth
