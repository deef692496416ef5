/*
 * Simulates particles in a task that runs frame by frame, and draws each as a textured quad facing
 * the camera. Play, Stop and Clear act on the whole family, while PlayAlone makes sure that one
 * system's task runs before it starts the emitter. The task moves the particles on; Draw then
 * sorts them and builds their quads in world space. Advance and Draw must agree on the space in
 * which particles live, so both choose it by `worldSpace`.
 */
#include "engine/graphics/particles/ParticleSystem.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/StableSort.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/particles/PlainMaterials.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(ParticleSystem, "ParticleSystem");

namespace {

constexpr int PrewarmSteps = 60;
constexpr int DotSize = 64;

// Filled by SoftDot on first use and shared by the systems without a sprite.
PerRun<Asset<Texture>> softDot;

Bitmap MakeSoftDot()
{
    Bitmap dot(DotSize, DotSize);
    for (int y = 0; y < DotSize; ++y) {
        for (int x = 0; x < DotSize; ++x) {
            // Pixel centres are mapped to -1..1: x = 0 gives 0.5 * 2 / 64 - 1 = -0.98. Nearness
            // falls to 0 at the circle that touches the edges, so the corners are fully
            // transparent.
            const float nearness = Clamp01(1 - glm::length((Vector2(x, y) + 0.5f) * 2.0f / float{DotSize} - 1.0f));
            dot.At(x, y) = Color32::From(Color::White().WithAlpha(glm::smoothstep(0.0f, 1.0f, nearness)));
        }
    }
    return dot;
}

const Texture& SoftDot()
{
    if (!*softDot)
        *softDot = Texture::FromPixels(MakeSoftDot());
    return **softDot;
}

// The direction in the world that runs along one axis of the picture.
Vector3 ScreenAxis(const Matrix4& worldToClip, int axis)
{
    // glm indexes the column first, so this reads part of a row; normalizing takes out the
    // projection's scale.
    return glm::normalize(Vector3(worldToClip[0][axis], worldToClip[1][axis], worldToClip[2][axis]));
}

} // namespace

EnumNames NamesOf(ParticleSystem::Scaling)
{
    using enum ParticleSystem::Scaling;
    static constexpr EnumName Names[] = {{Local, "local"}, {Hierarchy, "hierarchy"}};
    return Names;
}

void ParticleSystem::Play(float time)
{
    for (const Ref<ParticleSystem>& system : Family())
        system->PlayAlone(time);
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : Family())
        system->emitter.StopEmitting();
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : Family())
        system->emitter.Clear();
}

bool ParticleSystem::IsAlive() const
{
    return IsPlaying() || std::ranges::any_of(Family(), [](const auto& system) { return system->IsPlaying(); });
}

void ParticleSystem::Draw(DrawList& list)
{
    // A replacement pass draws what is solid, and particles are not.
    if (Particles().empty() || list.IsReplacing())
        return;
    const Matrix4 emitterToWorld = EmitterToWorld();
    const Matrix4 toWorld = worldSpace ? Matrix4(1) : emitterToWorld;
    // The length of the emitter's y axis scales both sides of a quad, so uneven scaling does not
    // distort pictures.
    const float scale = glm::length(Vector3(emitterToWorld[1]));
    const Vector3 right = ScreenAxis(list.WorldToClip(), 0) * scale;
    const Vector3 up = ScreenAxis(list.WorldToClip(), 1) * scale;

    vertices.clear();
    for (const Particle* particle : FarthestFirst(list.WorldToClip() * toWorld))
        AddQuadOf(*particle, toWorld, right, up);
    const Texture* texture = sprite ? sprite->GetTexture().Get() : &SoftDot();
    const Material* material = GetMaterial() ? GetMaterial().Get() : &PlainMaterial(blend);
    // Particles hide behind the solid meshes that are nearer, which are drawn first, and hide nothing themselves.
    list.Add(vertices, Matrix4(1), {.texture = texture, .material = material, .testsDepth = true});
}

void ParticleSystem::ListFields(Fields& fields)
{
    Renderer::ListFields(fields);
    settings.ListFields(fields);
    FIELDS(fields, sprite, blend, stretch, autoPlay, worldSpace, unscaledTime, scaling);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // After a mere disabling the task still runs, and its particles must not be started afresh.
    if (simulation)
        return;
    simulation = Start(Simulate());
    if (autoPlay)
        PlayAlone(0);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const
{
    return GetGameObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::PlayAlone(float time)
{
    if (!GetGameObject()->IsActiveInHierarchy())
        return;
    if (!simulation)
        simulation = Start(Simulate());
    // Only an empty system is prewarmed; otherwise playing again would make the living particles
    // jump ahead.
    const bool prewarms = settings.loop && settings.prewarm && Particles().empty();
    // A delay makes the clock start below zero: time 0.5 with a delay of 2 starts at -1.5.
    emitter.Start(time - settings.delay);
    for (int step = 0; prewarms && step < PrewarmSteps; ++step)
        Advance((settings.delay + settings.lifetime.y) / PrewarmSteps);
}

Task ParticleSystem::Simulate()
{
    // The loop below has no end of its own, so this runs when the task is ended from outside.
    const ScopeExit reset([this] {
        emitter.StopEmitting();
        emitter.Clear();
    });
    while (true) {
        co_await NextFrame();
        // An idle system skips the step but keeps its task, so a later Play finds it ready.
        if (IsPlaying())
            Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

void ParticleSystem::Advance(float seconds)
{
    // With the identity, particles stay in the emitter's space and follow the object when Draw
    // transforms them.
    emitter.Advance(settings, seconds, worldSpace ? EmitterToWorld() : Matrix4(1));
}

const std::vector<const Particle*>& ParticleSystem::FarthestFirst(const Matrix4& toClip)
{
    drawOrder.clear();
    depths.clear();
    for (const Particle& particle : Particles()) {
        const Vector4 clip = toClip * Vector4(particle.position, 1);
        drawOrder.push_back(&particle);
        // A point in the camera's plane has a w of 0, which must not be divided by.
        depths.push_back(clip.w != 0 ? clip.z / clip.w : clip.z);
    }
    const Particle* const firstParticle = Particles().data();
    // Depths stay in the emitter's order while the pointers are shuffled, so a pointer's offset
    // from the first particle finds its depth. Equal depths keep their order. The pointers hold
    // only until the emitter changes its particles.
    StableSort(drawOrder, [&](const Particle* first, const Particle* second) {
        return depths[first - firstParticle] > depths[second - firstParticle];
    });
    return drawOrder;
}

Matrix4 ParticleSystem::EmitterToWorld() const
{
    const Transform& transform = *GetTransform();
    if (scaling == Scaling::Hierarchy)
        return transform.LocalToWorld();
    // The ancestors' scale is left out: under a parent scaled by 2, an own scale of 3 stays 3,
    // where Hierarchy gives 6.
    const Matrix4 placed = glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::scale(placed, transform.LocalScale());
}

void ParticleSystem::AddQuadOf(const Particle& particle, const Matrix4& toWorld, Vector3 right, Vector3 up)
{
    // A particle's size is its height, and the width follows the picture: 200 by 100 gives 2 by 1.
    const Vector2 shape = sprite ? sprite->Size() / std::max(sprite->Size().y, 1.0f) : Vector2(1);
    Vector2 size = shape * settings.SizeOf(particle);
    float angle = glm::radians(particle.angle);
    if (stretch > 0) {
        const Vector3 velocity = glm::mat3(toWorld) * particle.velocity;
        // Both axes carry the scale, so its square is divided out: a speed of 6 along `right` at
        // scale 2 gives 12 / 4 = 3, which the scaled axis turns back into 6.
        const Vector2 seen = Vector2(glm::dot(velocity, right), glm::dot(velocity, up)) / glm::dot(up, up);
        angle = std::atan2(seen.y, seen.x);
        size.x += glm::length(seen) * stretch;
    }

    const Vector3 centre(toWorld * Vector4(particle.position, 1));
    const Vector3 along = right * std::cos(angle) + up * std::sin(angle);
    const Vector3 across = up * std::cos(angle) - right * std::sin(angle);
    AddQuad(vertices, Rect::FromCorners(-size / 2.0f, size / 2.0f), WholeTexture,
            Color32::From(settings.ColorOf(particle)));
    // The new quad lies flat around the origin; its x and y are read as distances along the turned
    // axes and replaced by world positions.
    for (Vertex& vertex : std::span(vertices).last(VerticesPerQuad))
        vertex.position = centre + along * vertex.position.x + across * vertex.position.y;
}

} // namespace Engine
