/*
 * Simulates an emitter's particles and works out their colour and size at their age. Start sets
 * the clock; each Advance then moves the living particles, drops the expired ones and spawns those
 * that the clock has earned. Particles are kept in the space that the birth matrix leads to, so
 * they do not follow an emitter that moves on. A particle's random values all come from the
 * emitter's one generator, so reordering the draws changes every later particle.
 */
#include "engine/graphics/particles/Emitter.h"

#include "engine/base/EvenKeys.h"
#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

using Shape = EmitterSettings::Shape;

constexpr Vector2 UnitRange{0, 1};
constexpr Vector2 SignedRange{-1, 1};
constexpr Vector3 Forward{0, 0, 1};

// Gives each emitter another seed, the same in every run.
PerRun<std::mt19937> seeds;

template <class T>
T OverLife(const std::vector<T>& keys, const Particle& particle, T fallback)
{
    return AlongKeys(keys, particle.age / particle.lifetime, fallback);
}

} // namespace

EnumNames NamesOf(Shape)
{
    using enum Shape;
    static constexpr EnumName Names[] = {
        {Point, "point"}, {Circle, "circle"}, {Ring, "ring"}, {Sphere, "sphere"}, {Box, "box"}};
    return Names;
}

Color EmitterSettings::ColorOf(const Particle& particle) const
{
    // The fallbacks are neutral factors, and the alpha keys multiply whatever alpha the colour
    // keys have left.
    const Color color = particle.color * OverLife(colorOverLife, particle, Color::White());
    return color.WithAlpha(color.a * OverLife(alphaOverLife, particle, 1.0f));
}

float EmitterSettings::SizeOf(const Particle& particle) const
{
    return particle.size * OverLife(sizeOverLife, particle, 1.0f);
}

void EmitterSettings::ListFields(Fields& fields)
{
    FIELDS(fields, duration, delay, loop, prewarm, rate, burst, maxParticles);
    FIELDS(fields, shape, radius, box, direction, spread);
    FIELDS(fields, lifetime, speed, startSize, angle, spin, gravity, drag);
    FIELDS(fields, colors, colorOverLife, alphaOverLife, sizeOverLife);
}

// The seed depends on how many emitters were made before this one.
Emitter::Emitter() : random((*seeds)()) {}

// Particles still alive are kept. A negative time is a delay, with the burst held until it ends; a
// start past zero skips the first burst.
void Emitter::Start(float startTime)
{
    time = startTime;
    isEmitting = true;
    isBurstDue = startTime <= 0;
    owed = 0;
}

void Emitter::Advance(const EmitterSettings& settings, float seconds, const Matrix4& birthPlace)
{
    Move(settings, seconds, glm::mat3(birthPlace) * settings.gravity);
    // Counted after Move, so the expired have made room. Births beyond the room are lost rather
    // than owed, and a negative room spawns none.
    const int room = settings.maxParticles - static_cast<int>(particles.size());
    for (int births = std::min(CountBirths(settings, seconds), room); births > 0; --births)
        particles.push_back(Spawn(settings, birthPlace));
}

void Emitter::Move(const EmitterSettings& settings, float seconds, Vector3 gravity)
{
    // Exponential decay makes the drag over two half steps equal that over one whole step.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int Emitter::CountBirths(const EmitterSettings& settings, float seconds)
{
    if (!isEmitting)
        return 0;
    // Only time past the delay counts: from -0.1, a step of 0.3 earns births for 0.2 seconds.
    const float before = std::max(time, 0.0f);
    time += seconds;
    if (time < 0)
        return 0;

    const float until = settings.loop ? time : std::min(time, settings.duration);
    owed += settings.rate * std::max(until - before, 0.0f);
    // The fraction is carried over, so short steps lose nothing: 10 a second in steps of 0.25
    // gives 2 births, then 3.
    const int steady = FloorToInt(owed);
    owed -= static_cast<float>(steady);
    const int births = steady + (std::exchange(isBurstDue, false) ? settings.burst : 0);

    // A loop keeps the time past its end, whose births are counted already, and its next burst
    // comes with the following call.
    if (time >= settings.duration) {
        isEmitting = settings.loop;
        isBurstDue = true;
        time = settings.duration > 0 ? std::fmod(time, settings.duration) : 0;
    }
    return births;
}

Particle Emitter::Spawn(const EmitterSettings& settings, const Matrix4& birthPlace)
{
    const bool isFlat = settings.shape != Shape::Sphere && settings.box.z == 0;
    const Vector3 outwards = RandomDirection(isFlat);
    // A zero direction cannot be normalized; particles then fly the way they were placed from the
    // centre.
    const Vector3 aim = settings.direction == Vector3{} ? outwards : glm::normalize(settings.direction);
    const Vector3 heading = Stray(aim, settings.spread, isFlat);

    return {
        .position = Vector3(birthPlace * Vector4(PointIn(settings, outwards), 1)),
        .velocity = glm::mat3(birthPlace) * heading * Draw(settings.speed),
        .color = settings.colors.empty() ? Color::White() : settings.colors[random() % settings.colors.size()],
        .size = Draw(settings.startSize),
        .angle = Draw(settings.angle),
        .spin = Draw(settings.spin),
        .lifetime = std::max(Draw(settings.lifetime), 0.001f),
    };
}

Vector3 Emitter::PointIn(const EmitterSettings& settings, Vector3 outwards)
{
    switch (settings.shape) {
    case Shape::Circle:
        // The root spreads points evenly over the area: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the disc. The sphere's cube root does the same for volume.
        return outwards * settings.radius * std::sqrt(Draw(UnitRange));
    case Shape::Ring:
        return outwards * settings.radius;
    case Shape::Sphere:
        return outwards * settings.radius * std::cbrt(Draw(UnitRange));
    case Shape::Box:
        return Vector3{Draw(SignedRange), Draw(SignedRange), Draw(SignedRange)} * settings.box / 2.0f;
    default:
        return {};
    }
}

Vector3 Emitter::RandomDirection(bool isFlat)
{
    const float turn = glm::radians(Draw({0, 360}));
    // An even depth gives directions even over the sphere, and reach keeps their length 1.
    const float depth = isFlat ? 0 : Draw(SignedRange);
    const float reach = std::sqrt(1 - depth * depth);
    return {std::cos(turn) * reach, std::sin(turn) * reach, depth};
}

Vector3 Emitter::Stray(Vector3 direction, float degrees, bool isFlat)
{
    // Turning about the z axis keeps a flat heading in its plane.
    const Vector3 axis = isFlat ? Forward : RandomDirection(false);
    return glm::angleAxis(glm::radians(Draw({-degrees, degrees})), axis) * direction;
}

float Emitter::Draw(Vector2 range)
{
    return Lerp(range.x, range.y, static_cast<float>(random()) / static_cast<float>(random.max()));
}

} // namespace Engine
