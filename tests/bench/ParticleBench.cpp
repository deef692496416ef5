/*
 * Times a frame of looping particle systems in two ways: the update with the collecting of draws
 * alone, and the update with the drawing. Each benchmark builds its own ParticleView, whose
 * constructor sets up the scene and takes a first step before any timing.
 */
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
// Four systems of 50 make the 200 in the benchmarks' names.
constexpr int Systems = 4;
constexpr int ParticlesEach = 50;

// Four looping systems of fifty particles each before a perspective camera at 1280x720, as a battle's effects.
class ParticleView {
public:
    ParticleView()
    {
        Screen::SetResolution(1280, 720, false);
        camera->GetTransform()->SetPosition({0, 1, -6});
        for (int index = 0; index < Systems; ++index) {
            const Ref<GameObject> object = GameObject::Create("Effect");
            // The systems stand at x = -1.5, -0.5, 0.5 and 1.5, centred on the camera's x and at
            // its height.
            object->GetTransform()->SetPosition({static_cast<float>(index) - 1.5f, 1, 0});
            const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
            system->Settings() = {.loop = true,
                                  .prewarm = true,
                                  .rate = ParticlesEach,
                                  .maxParticles = ParticlesEach,
                                  .shape = EmitterSettings::Shape::Sphere,
                                  .radius = 0.3f,
                                  .speed = {0.2f, 0.6f},
                                  .startSize = {0.05f, 0.15f},
                                  .colors = {{1, 0.8f, 0.4f, 1}}};
        }
        application.Step(FrameSeconds);
    }

    void RunFrameWithoutDevice()
    {
        application.Step(FrameSeconds);
        Graphics::Collect(camera.Get(), list);
    }

    void RunFrame()
    {
        application.Step(FrameSeconds);
        Graphics::RenderFrame();
        // Waits for the device, so that the time covers the drawing itself and not just the
        // queuing of its commands.
        Gl::Device::Get().Finish();
    }

private:
    // Declared first: it is constructed before the camera's initializer creates a GameObject, and
    // destroyed after the camera and the list.
    Application application;
    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    DrawList list;
};

void TwoHundredParticlesOutsideTheDriver(benchmark::State& state)
{
    ParticleView view;
    for (auto _ : state)
        view.RunFrameWithoutDevice();
}

void TwoHundredParticlesDrawn(benchmark::State& state)
{
    ParticleView view;
    view.RunFrame(); // untimed: it compiles the program
    for (auto _ : state)
        view.RunFrame();
}

BENCHMARK(TwoHundredParticlesOutsideTheDriver)->Unit(benchmark::kMillisecond);
// Wall time, since the main thread's processor time would leave out drawing done on other threads.
BENCHMARK(TwoHundredParticlesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Engine
