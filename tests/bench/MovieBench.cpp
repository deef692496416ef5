#include "engine/graphics/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The movie viewer playing the high stream of the sample movie from the test server, drawn by the software driver at
// 1280x720, each frame once where the window draws it (Bench::DrawnFrame), after one untimed drawing that compiles
// the programs. The goals: a frame under 16 ms in all, and no frame that shows an older picture than its time wants.
namespace VQX {
namespace {

using namespace Engine;

constexpr double FrameBudgetSeconds = 0.016;

constexpr const char* ToTheHighStream = R"(login
tap Button_Menu_MovieList
screen MovieList
tap "Title_BG/Mask/Scroll View/Viewport/Content/0"
tap "Episode_BG/Scroll View/Viewport/Content/1/gfx/Img_Episode_Widget/Button_Quality"
tap Button_Quality_High
tap Button_Decision
tap "Episode_BG/Scroll View/Viewport/Content/1"
screen MovieViewing
tap ThumbnailButton)";

void ViewerPlayingHigh(benchmark::State& state)
{
    Journey::Driver driver;
    driver.StartServer();
    Journey::RunScript(driver, ToTheHighStream, "the high stream");
    const Ref<VideoPlayer> player = Journey::FindActive("MoviePlayer").at(0)->GetComponent<VideoPlayer>();
    const int lateBefore = player->LatePictures();

    Bench::DrawOnce();
    DrawList list;
    double slowest = 0;
    int overBudget = 0;
    std::vector<double> frames;
    int drawn = 0;
    for (auto _ : state) {
        const Bench::FrameCost cost = Bench::DrawnFrame(driver, list);
        const double seconds = cost.inAll;
        drawn += cost.drawn;
        slowest = std::max(slowest, seconds);
        overBudget += seconds > FrameBudgetSeconds ? 1 : 0;
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::ranges::sort(frames);
    state.counters["p50_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["frames_over_16ms"] = overBudget;
    // The frames that showed nothing new are not drawn, as at the window, and take little: they count among the rest.
    state.counters["drawn_share"] = drawn / static_cast<double>(frames.size());
    state.counters["late_pictures"] = player->LatePictures() - lateBefore;
    state.counters["position_s"] = static_cast<double>(player->Position()) / 1000;
}

BENCHMARK(ViewerPlayingHigh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

} // namespace
} // namespace VQX
