#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <random>
#include <vector>

namespace Engine {

class Fields;

struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

// How particles are born, move and look. A pair is a range from which each particle draws its own value; a list is
// spread evenly over the particle's life.
struct EmitterSettings {
    // Where particles start. Circles and rings lie in the x-y plane.
    enum class Shape { Point, Circle, Ring, Sphere, Box };

    // One round of emission: after `delay`, `burst` particles at once, then `rate` a second for `duration` seconds.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    // A looping system starts as if it had been running for a while.
    bool prewarm = false;
    float rate = 0;
    int burst = 0;
    int maxParticles = 500;

    Shape shape = Shape::Point;
    float radius = 0;
    Vector3 box{};
    // None sends them outwards from the centre. `spread` is the largest angle that they stray from it.
    Vector3 direction{};
    float spread = 0;

    Vector2 lifetime{1, 1};
    Vector2 speed{};
    Vector2 startSize{32, 32};
    Vector2 angle{};
    Vector2 spin{};
    Vector3 gravity{};
    // Per second: 1 takes away about two thirds of the speed.
    float drag = 0;

    // Each particle takes one of these.
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife;
    std::vector<float> sizeOverLife;

    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void ListFields(Fields& fields);
};

EnumNames NamesOf(EmitterSettings::Shape);

// The simulation of one set of particles. It has a generator of its own, so that effects never shift the game's draws.
class Emitter {
public:
    Emitter();

    const std::vector<Particle>& Particles() const { return particles; }
    bool IsEmitting() const { return isEmitting; }
    bool IsAlive() const { return isEmitting || !particles.empty(); }

    void Start(float startTime);
    void StopEmitting() { isEmitting = false; }
    void Clear() { particles.clear(); }

    // `birthPlace` takes new particles, and gravity, from the emitter's own space to the one in which they live.
    void Advance(const EmitterSettings& settings, float seconds, const Matrix4& birthPlace);

private:
    void Move(const EmitterSettings& settings, float seconds, Vector3 gravity);
    int CountBirths(const EmitterSettings& settings, float seconds);
    Particle Spawn(const EmitterSettings& settings, const Matrix4& birthPlace);
    Vector3 PointIn(const EmitterSettings& settings, Vector3 outwards);
    Vector3 RandomDirection(bool isFlat);
    Vector3 Stray(Vector3 direction, float degrees, bool isFlat);
    float Draw(Vector2 range);

    std::minstd_rand random;
    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    // Seconds into the present round; negative during the delay.
    float time = 0;
    // The part of a particle that the rate has earned but not yet released.
    float owed = 0;
};

} // namespace Engine
