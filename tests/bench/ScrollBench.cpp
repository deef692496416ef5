/*
 * Times a frame of a recycled list as its content moves to and from its end, with 50 and with
 * 5,000 rows. The scene is built by hand: a canvas, a view, its content and one pattern row, which
 * UIScrollSet takes as the base of its rows. Each timed pass places the content, steps the
 * application and collects the draws without rendering them.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"

#include <benchmark/benchmark.h>

namespace VQX {
namespace {

constexpr Vector2 ViewSize{600, 700};
// The view is 8.75 rows high, so it can touch at most ten rows, however long the list is.
constexpr Vector2 RowSize{600, 80};
// Half a row, so a new row comes into view about every second frame.
constexpr float UnitsPerFrame = 40;
constexpr int FramesPerSweep = 80;
constexpr float FrameSeconds = 1.0f / 30;

Ref<GameObject> AddRect(std::string name, Ref<GameObject> parent, Vector2 size)
{
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>()->SetSizeDelta(size);
    return object;
}

// A frame of a list that scrolls up and down its last rows. With 5,000 rows it must cost at most 1.2 times as much as
// with 50.
void RecycledListFrame(benchmark::State& state)
{
    Application application;
    const Ref<GameObject> canvas = AddRect("Canvas", {}, {});
    canvas->AddComponent<Canvas>();
    const Ref<GameObject> view = AddRect("List", canvas, ViewSize);
    const Ref<GameObject> pattern = AddRect("Row", AddRect("Content", view, {}), RowSize);
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    const Ref<UIScrollSet> list = view->AddComponent<UIScrollSet>();
    list->SetBaseObject<Text>(pattern, static_cast<int>(state.range(0)));
    list->callBackMoveObj = [](int index, Ref<GameObject> row) {
        row->GetComponent<Text>()->SetText(fmt::format("{:04}", index));
    };
    // Getting ready takes frames of its own, which stay untimed; the content's size is read only
    // after them.
    while (!list->IsReady())
        application.Step(FrameSeconds);

    const float end = scroll->Content()->Size().y - ViewSize.y;
    DrawList drawn;
    int frame = 0;
    for (auto _ : state) {
        // A triangle wave: 80 steps from the end at frame 0, none at frame 80, 80 again at frame
        // 160. With 50 rows laid without gaps the content is 4,000 high and `end` is 3,300, so the
        // farthest position, 3,300 - 40 * 80 = 100, is still within the list.
        const int stepsFromEnd = std::abs(frame++ % (2 * FramesPerSweep) - FramesPerSweep);
        scroll->Content()->SetAnchoredPosition({0, end - UnitsPerFrame * stepsFromEnd});
        application.Step(FrameSeconds);
        Graphics::Collect(nullptr, drawn);
    }
}
BENCHMARK(RecycledListFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace VQX
