#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "tests/driver/Driver.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The movie viewer playing the high stream of the sample movie from the test server, drawn by the software driver at
// 1280x720. The goals: a frame under 16 ms in all, and no frame that shows an older picture than its time wants. The
// first frame draws the first picture and pays for its shader once.
namespace VQX {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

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

void CollectEveryView(DrawList& list)
{
    for (const Camera* camera : Camera::All())
        Graphics::Collect(camera, list);
    Graphics::Collect(nullptr, list);
}

void ViewerPlayingHigh(benchmark::State& state)
{
    Journey::Driver driver;
    driver.StartServer();
    Journey::RunScript(driver, ToTheHighStream, "the high stream");
    const Ref<VideoPlayer> player = Journey::FindActive("MoviePlayer").at(0)->GetComponent<VideoPlayer>();
    const int lateBefore = player->LatePictures();

    DrawList list;
    double slowest = 0;
    int overBudget = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        driver.GetApplication().Step(Journey::Driver::FrameSeconds);
        CollectEveryView(list);
        Graphics::RenderFrame();
        Gl::Device::Get().Finish();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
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
    state.counters["late_pictures"] = player->LatePictures() - lateBefore;
    state.counters["position_s"] = static_cast<double>(player->Position()) / 1000;
}

BENCHMARK(ViewerPlayingHigh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

} // namespace
} // namespace VQX
