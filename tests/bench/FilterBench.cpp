#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/filters/Bloom.h"
#include "engine/graphics/filters/ColorCorrectionCurves.h"
#include "engine/graphics/filters/Tonemapping.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "tests/bench/StillViews.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;

// The ground of the view: dark, or as light as a sky all over, which glows under the full bloom's threshold as the
// photo mode's does.
constexpr Color DarkGround = {0.1f, 0.12f, 0.2f, 1};
constexpr Color SkyGround = {0.6f, 0.75f, 0.95f, 1};

// Whether the ground is a picture that the canvas draws over all of the view, or the colour that the camera clears to.
enum class Ground { Drawn, Cleared };

// A camera at 1280x720 that draws a canvas with a bright picture on a ground, and adds the filters it is given.
class FilteredView {
public:
    explicit FilteredView(Color ground = DarkGround, Ground how = Ground::Drawn)
    {
        Screen::SetResolution(ScreenWidth, ScreenHeight, false);
        const Ref<GameObject> root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        const Ref<Canvas> canvas = root->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        if (how == Ground::Drawn)
            AddPicture(root, {ScreenWidth, ScreenHeight}, ground);
        else
            camera->SetBackgroundColor(ground);
        AddPicture(root, {300, 300}, Color::White());
    }

    template <class T>
    Ref<T> Add()
    {
        hasFilters = true;
        return camera->GetGameObject()->AddComponent<T>();
    }

    // A filtered view is drawn whole at every frame; one without filters only where it changed, which here is nowhere,
    // so it is drawn whole as well (see ClearTheScreen), for the filters' cost to be the difference.
    void RunFrame()
    {
        application.Step(FrameSeconds);
        if (!hasFilters)
            Bench::ClearTheScreen();
        Graphics::RenderFrame();
        Gl::Device::Get().Finish();
    }

private:
    static void AddPicture(const Ref<GameObject>& root, Vector2 size, Color color)
    {
        const Ref<GameObject> object = GameObject::Create("Picture", root);
        object->AddComponent<RectTransform>()->SetSizeDelta(size);
        object->AddComponent<Image>()->SetColor(color);
    }

    Application application;
    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    bool hasFilters = false;
};

// After one untimed frame, which compiles the filters' programs and makes their targets.
void Frame(benchmark::State& state, FilteredView& view)
{
    view.RunFrame();
    for (auto _ : state)
        view.RunFrame();
}

void Unfiltered(benchmark::State& state)
{
    FilteredView view;
    Frame(state, view);
}

void WithBloom(benchmark::State& state)
{
    FilteredView view;
    view.Add<Bloom>();
    Frame(state, view);
}

// The glow over all of the view.
void WithBloomOverASky(benchmark::State& state)
{
    FilteredView view(SkyGround);
    view.Add<Bloom>();
    Frame(state, view);
}

void WithOptimisedBloom(benchmark::State& state)
{
    FilteredView view;
    view.Add<BloomOptimized>();
    Frame(state, view);
}

void WithAntialiasing(benchmark::State& state)
{
    FilteredView view;
    view.Add<Antialiasing>();
    Frame(state, view);
}

// The edges smoothed only round the picture, over the ground that the camera clears to, as a warden's own view is.
void WithAntialiasingOverAClearedGround(benchmark::State& state)
{
    FilteredView view(DarkGround, Ground::Cleared);
    view.Add<Antialiasing>();
    Frame(state, view);
}

// What a stage camera may carry at the highest quality.
void WithBloomAntialiasingToneAndCurves(benchmark::State& state)
{
    FilteredView view;
    view.Add<Bloom>();
    view.Add<Antialiasing>();
    view.Add<Tonemapping>();
    view.Add<ColorCorrectionCurves>();
    Frame(state, view);
}

BENCHMARK(Unfiltered)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithBloom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithBloomOverASky)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithOptimisedBloom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithAntialiasing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithAntialiasingOverAClearedGround)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WithBloomAntialiasingToneAndCurves)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Engine
