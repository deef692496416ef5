#include "tools/sound/Reverb.h"

#include <array>
#include <cmath>

namespace Synth {

namespace {

// Lengths in samples; primes, so that no two echoes keep coinciding.
constexpr size_t EchoLengths[] = {1427, 1693, 1979, 2269, 2647, 3011, 3457, 3889};
constexpr size_t LeftDiffusion[] = {149, 353, 571};
constexpr size_t RightDiffusion[] = {163, 331, 613};
constexpr size_t EchoCount = std::size(EchoLengths);
constexpr float AirCutoff = 5200;
constexpr float RumbleCutoff = 180;
constexpr float OutputGain = 0.45f;

// A fixed delay.
class DelayLine {
public:
    explicit DelayLine(size_t length) : samples(length) {}

    float Oldest() const { return samples[position]; }

    void Push(float sample)
    {
        samples[position] = sample;
        if (++position == samples.size())
            position = 0;
    }

private:
    Mono samples;
    size_t position = 0;
};

// Takes out the bass, which would turn to mud, and smears attacks through a chain of all-pass filters.
Mono Diffuse(Mono sound, const size_t (&lengths)[3])
{
    constexpr float Feedback = 0.62f;
    LowPass rumble(RumbleCutoff);
    for (float& sample : sound)
        sample -= rumble.Process(sample);
    for (const size_t length : lengths) {
        DelayLine line(length);
        for (float& sample : sound) {
            const float stored = sample + line.Oldest() * Feedback;
            sample = line.Oldest() - stored * Feedback;
            line.Push(stored);
        }
    }
    return sound;
}

// One path of the sound between the walls.
struct Echo {
    DelayLine line;
    LowPass air;
    float gain;
};

} // namespace

// A feedback delay network whose paths are mixed by a Householder reflection.
Stereo Reverberate(const Stereo& sound, float seconds)
{
    Stereo hall = sound;
    hall.Resize(sound.Length() + ToSamples(seconds));
    hall = {Diffuse(std::move(hall.left), LeftDiffusion), Diffuse(std::move(hall.right), RightDiffusion)};

    std::vector<Echo> echoes;
    for (const size_t length : EchoLengths) {
        const float gain = std::pow(DecayFactor(seconds), static_cast<float>(length));
        echoes.push_back({DelayLine(length), LowPass(AirCutoff), gain});
    }

    for (size_t i = 0; i < hall.Length(); ++i) {
        std::array<float, EchoCount> heard{};
        float sum = 0;
        for (size_t path = 0; path < EchoCount; ++path) {
            heard[path] = echoes[path].air.Process(echoes[path].line.Oldest()) * echoes[path].gain;
            sum += heard[path];
        }
        for (size_t path = 0; path < EchoCount; ++path) {
            const float input = path % 2 == 0 ? hall.left[i] : hall.right[i];
            echoes[path].line.Push(input + heard[path] - sum * 2 / EchoCount);
        }
        hall.left[i] = (heard[0] - heard[2] + heard[5] - heard[6]) * OutputGain;
        hall.right[i] = (heard[1] - heard[3] + heard[4] - heard[7]) * OutputGain;
    }
    return hall;
}

} // namespace Synth
