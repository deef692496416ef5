/*
 * Times a canvas of unchanging pictures in three ways: the frame's work with no drawing, the frame
 * with its drawing, and the bare submission of the same quads as a yardstick for the second.
 * StillCanvas builds the scene and runs one frame as it is made, so each bench starts from a
 * canvas that has been through a frame and a draw list that is filled.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "tests/bench/StillViews.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr int Columns = 40;
constexpr int Rows = 25;
constexpr int PictureSide = 64;
constexpr float FrameSeconds = 1.0f / 30;

// A thousand translucent pictures that stand still.
class StillCanvas {
public:
    StillCanvas()
    {
        const auto sprite = Sprite::Create(Texture::FromPixels(Bitmap(PictureSide, PictureSide, {90, 160, 255, 128})));
        const Ref<GameObject> root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        for (int index = 0; index < Columns * Rows; ++index) {
            const Ref<GameObject> object = GameObject::Create("Picture", root);
            // Both divisions drop the remainder, which puts the grid about the canvas's middle:
            // index 0 is cell (-20, -12), placed at (-600, -312), and index 999 is cell (19, 12),
            // placed at (570, 312).
            const Vector2 cell(index % Columns - Columns / 2, index / Columns - Rows / 2);
            object->AddComponent<RectTransform>()->SetAnchoredPosition(cell * Vector2(30, 26));
            const Ref<Image> image = object->AddComponent<Image>();
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        // The first frame's work is done here, before a bench reads the rebuild counts or starts
        // its timing. SameQuadsInOneDrawCall runs no frame of its own and submits the list that
        // this one fills.
        RunFrameWithoutDevice();
    }

    void RunFrame() { application.Step(FrameSeconds); }

    // Each frame draws every picture again (see ClearTheScreen).
    static void Draw()
    {
        Bench::ClearTheScreen();
        Graphics::RenderFrame();
        Gl::Device::Get().Finish();
    }

    void RunFrameWithoutDevice()
    {
        RunFrame();
        Graphics::Collect(nullptr, list);
    }

    const DrawList& List() const { return list; }

private:
    Application application;
    DrawList list;
};

// The goal: under 1 ms, and no rebuilds.
void StillCanvasOutsideTheDriver(benchmark::State& state)
{
    StillCanvas canvas;
    const int meshesBefore = Graphic::RebuildCount();
    const int layoutsBefore = Layout::RebuildCount();
    for (auto _ : state)
        canvas.RunFrameWithoutDevice();
    // Totals over all the iterations, not means, so a single rebuild in the whole run shows as 1.
    state.counters["meshes"] = Graphic::RebuildCount() - meshesBefore;
    state.counters["layouts"] = Layout::RebuildCount() - layoutsBefore;
    state.counters["draw_calls"] = canvas.List().Batches().size();
}

// The goal: at most 1.5 times SameQuadsInOneDrawCall. Both draw once untimed, which compiles the program and uploads
// the picture.
void StillCanvasDrawn(benchmark::State& state)
{
    StillCanvas canvas;
    StillCanvas::Draw();
    for (auto _ : state) {
        canvas.RunFrame();
        StillCanvas::Draw();
    }
}

void SameQuadsInOneDrawCall(benchmark::State& state)
{
    const StillCanvas canvas;
    StillCanvas::Draw();
    Gl::Device& device = Gl::Device::Get();
    Gl::Surface& screen = Graphics::ScreenTexture().DeviceSurface();
    for (auto _ : state) {
        // The loop does without RenderFrame, so it clears the screen itself; otherwise the
        // translucent quads would pile up on those of the pass before.
        device.Clear(screen, canvas.List().Viewport(), Color::Black());
        device.Submit(screen, canvas.List());
        device.Finish();
    }
}

BENCHMARK(StillCanvasOutsideTheDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(StillCanvasDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SameQuadsInOneDrawCall)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Engine
