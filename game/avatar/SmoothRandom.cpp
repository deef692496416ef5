/*
 * Makes three smoothly wandering values from the game clock by walking along three lines of a
 * fixed two-dimensional noise. SmoothRandom::GetVector3 turns the time into an x, FractalNoise
 * sums octaves at that place, and GradientNoise gives the value of each octave from its tables.
 * The tables are drawn from the random source at the first call of a run and shared by all
 * callers, so equal times and speeds give equal values.
 */
#include "game/avatar/SmoothRandom.h"

#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace VQX {
namespace {

constexpr float NoiseH = 1.27f;
constexpr float NoiseLacunarity = 2.04f;
constexpr float NoiseOctaves = 8.36f;
// At a speed of 0.1 the coarsest octave takes 1000 seconds to cross a cell of the lattice, and the
// finest, some 300 times finer, about 3.3.
constexpr float TimeScale = 0.01f;
// Where on the noise's y each of the three values runs.
constexpr Vector3 Lines{15.73f, 63.94f, 0.2f};

// Its slope is 0 at both ends, so neighbouring cells join without a kink.
float SCurve(float t)
{
    return t * t * (3 - 2 * t);
}

float Lerp(float t, float a, float b)
{
    return a + t * (b - a);
}

// The shared noise, made once in each run.
PerRun<std::unique_ptr<FractalNoise>> shared;

} // namespace

GradientNoise::GradientNoise()
{
    for (int i = 0; i < B; ++i) {
        p[i] = i;
        Vector2 gradient;
        // Drawn again when both parts are 0, since a zero vector has no direction to normalise.
        do {
            gradient = {Random::Range(-B, B) / static_cast<float>(B), Random::Range(-B, B) / static_cast<float>(B)};
        } while (gradient == Vector2(0));
        g2[i] = glm::normalize(gradient);
    }
    // Only swaps entries, so p still holds each number below B once.
    for (int i = B - 1; i > 0; --i)
        std::swap(p[i], p[Random::Range(0, B)]);
    // Noise adds two numbers of up to 255 and so reads up to index 510; the repeated tables spare
    // it a wrap. The last two rounds read entries that the first two have just written.
    for (int i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g2[B + i] = g2[i];
    }
}

float GradientNoise::Noise(float x, float y) const
{
    // The shift keeps the sum positive for inputs above -N, where cutting to an integer rounds
    // down: -0.25 becomes 4095.75, which is cell 255 at 0.75 of its width.
    const float tx = x + N;
    const int bx0 = static_cast<int>(tx) & BM;
    const int bx1 = (bx0 + 1) & BM;
    const float rx0 = tx - static_cast<float>(static_cast<int>(tx));
    const float rx1 = rx0 - 1;
    const float ty = y + N;
    const int by0 = static_cast<int>(ty) & BM;
    const int by1 = (by0 + 1) & BM;
    const float ry0 = ty - static_cast<float>(static_cast<int>(ty));
    const float ry1 = ry0 - 1;

    const int i = p[bx0];
    const int j = p[bx1];
    const int b00 = p[i + by0];
    const int b10 = p[j + by0];
    const int b01 = p[i + by1];
    const int b11 = p[j + by1];
    const float sx = SCurve(rx0);
    const float sy = SCurve(ry0);
    const auto at = [this](int index, float rx, float ry) { return rx * g2[index].x + ry * g2[index].y; };
    const float a = Lerp(sx, at(b00, rx0, ry0), at(b10, rx1, ry0));
    const float b = Lerp(sx, at(b01, rx0, ry1), at(b11, rx1, ry1));
    return Lerp(sy, a, b);
}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves, const GradientNoise* noise)
    : m_Noise(noise ? noise : &ownNoise), m_IntOctaves(static_cast<int>(inOctaves)), m_Octaves(inOctaves),
      m_Lacunarity(inLacunarity)
{
    // One entry more than the whole octaves, for the part octave at the end: 8.36 octaves need
    // nine. At least one whole octave is required.
    m_Exponent.assign(static_cast<std::size_t>(m_IntOctaves) + 1, std::pow(inLacunarity, -inH));
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const
{
    float result = (m_Noise->Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    int i = 1;
    for (; i < m_IntOctaves; ++i) {
        // The cap keeps a strong octave from swelling the finer ones that it weights.
        weight = std::min(weight, 1.0f);
        const float signal = (m_Noise->Noise(x, y) + offset) * m_Exponent[i];
        result += weight * signal;
        weight *= signal;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    // The part octave: with 8.36 octaves, 0.36 of the next one is added, and i stands just past
    // the last whole octave.
    result += (m_Octaves - static_cast<float>(m_IntOctaves)) * m_Noise->Noise(x, y) * m_Exponent[i];
    return result;
}

Vector3 SmoothRandom::GetVector3(float speed)
{
    if (!*shared)
        *shared = std::make_unique<FractalNoise>(NoiseH, NoiseLacunarity, NoiseOctaves);
    const float t = static_cast<float>(Time::Elapsed()) * TimeScale * speed;
    const FractalNoise& noise = **shared;
    return {noise.HybridMultifractal(t, Lines.x, 0), noise.HybridMultifractal(t, Lines.y, 0),
            noise.HybridMultifractal(t, Lines.z, 0)};
}

} // namespace VQX
