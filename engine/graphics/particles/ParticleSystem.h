#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Vertex.h"
#include "engine/graphics/particles/Emitter.h"
#include "engine/scene/Task.h"

namespace Engine {

// Emits pictures that face the camera. It is its own renderer: disabling it hides the particles and lets them live on,
// while deactivating its object stops and clears them. Playing, stopping and asking take in the systems below it.
class ParticleSystem : public Renderer {
public:
    // Which scale the particles take: that of the system's own transform, or that of all its ancestors too.
    enum class Scaling { Local, Hierarchy };

    // `time` is how far into its round of emission the system starts.
    void Play(float time = 0);
    // Ends the emission; the particles live on.
    void Stop();
    void Clear();

    // Whether it or a system below it emits or has particles.
    bool IsAlive() const;
    // Of this system alone. After Stop it plays on until its last particle has died.
    bool IsPlaying() const { return emitter.IsAlive(); }
    bool IsStopped() const { return !IsPlaying(); }
    const std::vector<Particle>& Particles() const { return emitter.Particles(); }

    EmitterSettings& Settings() { return settings; }
    void SetLoop(bool loops) { settings.loop = loops; }
    bool PlaysAutomatically() const { return autoPlay; }
    void SetAutoPlay(bool plays) { autoPlay = plays; }
    void SetScaling(Scaling newScaling) { scaling = newScaling; }
    // Whether particles stay where they were born when the object moves.
    void SetWorldSpace(bool isInWorld) { worldSpace = isInWorld; }

    void Draw(DrawList& list) override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<ParticleSystem>> Family() const;
    void PlayAlone(float time);
    Task Simulate();
    void Advance(float seconds);
    Matrix4 EmitterToWorld() const;
    // The particles in the order in which they are drawn, so that nearer ones are blended over farther ones.
    const std::vector<const Particle*>& FarthestFirst(const Matrix4& toClip);
    void AddQuadOf(const Particle& particle, const Matrix4& toWorld, Vector3 right, Vector3 up);

    EmitterSettings settings;
    // None: a soft dot.
    Asset<Sprite> sprite;
    // Used when there is no material.
    BlendMode blend = BlendMode::Alpha;
    // Above 0, particles point the way they fly and grow by the distance that they cover in so many seconds.
    float stretch = 0;
    bool autoPlay = true;
    // Whether particles stay behind when the object moves.
    bool worldSpace = false;
    bool unscaledTime = false;
    Scaling scaling = Scaling::Hierarchy;

    Emitter emitter;
    // Lasts as long as the object stays active, whether the system is enabled or not.
    TaskHandle simulation;
    VertexList vertices;
    std::vector<const Particle*> drawOrder;
    std::vector<float> depths;
};

EnumNames NamesOf(ParticleSystem::Scaling);

} // namespace Engine
