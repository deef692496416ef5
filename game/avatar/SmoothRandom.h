#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <array>
#include <vector>

// Smooth noise along the game clock, for camera shakes.
namespace VQX {

// The two-dimensional gradient noise of the reference lattice, whose tables come from the engine's random source.
class GradientNoise {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    GradientNoise();

    float Noise(float x, float y) const;

private:
    std::array<int, B + B + 2> p{};
    std::array<Vector2, B + B + 2> g2{};
};

// Octaves of gradient noise, each `lacunarity` times finer and weighted by the one before.
class FractalNoise {
public:
    FractalNoise(float inH, float inLacunarity, float inOctaves, const GradientNoise* noise = nullptr);

    float HybridMultifractal(float x, float y, float offset) const;

private:
    GradientNoise ownNoise;
    const GradientNoise* m_Noise;
    std::vector<float> m_Exponent;
    int m_IntOctaves;
    float m_Octaves;
    float m_Lacunarity;
};

namespace SmoothRandom {
// Three values that wander smoothly with the game time; a speed of 0 holds them still.
Vector3 GetVector3(float speed);
} // namespace SmoothRandom

} // namespace VQX
