#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

// The building blocks of the synthesiser: sample buffers, filters and noise.
namespace Synth {

constexpr int SampleRate = 44100;
constexpr float SampleTime = 1.0f / SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tau = 2 * Pi;

using Mono = std::vector<float>;

// Two channels of equal length.
struct Stereo {
    Mono left;
    Mono right;

    size_t Length() const { return left.size(); }
    void Resize(size_t length);
    // Mixes `sound` in from sample `start` on, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void Add(const Mono& sound, size_t start, float gain, float pan);
};

size_t ToSamples(double seconds);
// The frequency of a note number (69 is A4, 440 Hz).
float ToFrequency(float note);
// The factor per sample that lets a sound fall by 60 dB in `seconds`.
float DecayFactor(float seconds);
// 0 up to `from`, 1 from `to` on, and an S-curve between them.
float SmoothStep(float from, float to, float value);

// White noise in [-1, 1) that is the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed);
    float Next();

private:
    uint32_t state;
};

// A gentle low-pass filter of 6 dB an octave.
class LowPass {
public:
    explicit LowPass(float cutoff);
    float Process(float input) { return level += (input - level) * rate; }

private:
    float rate;
    float level = 0;
};

// A band-pass filter with unit gain at its centre, which stays stable while it is retuned.
class BandPass {
public:
    BandPass(float centre, float sharpness);
    void Tune(float centre);
    float Process(float input);

private:
    float damping;
    float slope = 0;
    float band = 0;
    float low = 0;
};

// One period of a sum of harmonics, read at any phase.
class Wavetable {
public:
    // Harmonics that would fold over at `frequency` are left out.
    Wavetable(const std::vector<float>& harmonics, float frequency);
    // `phase` counts periods and must not be negative.
    float At(double phase) const;

private:
    Mono samples;
};

} // namespace Synth
