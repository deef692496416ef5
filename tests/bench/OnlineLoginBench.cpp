#include "engine/scene/Time.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/driver/Title.h"

#include <benchmark/benchmark.h>

// The way from the touch on the title to the home screen that takes touches, against the test server, at a start after
// the first: the game's sounds are set up from the bundles there, and the streams extracted at the first start serve
// again. The goal: under 5 s of game time, of which 1.3 s are the fades.
namespace VQX {
namespace {

void OnlineTitleTouchToHome(benchmark::State& state)
{
    for (auto _ : state) {
        // Stepped as the window steps it: a call's frames pass in the time that the window gives them.
        Journey::Options options;
        options.isSteppedAsWindow = true;
        Journey::Driver driver(options);
        Journey::RunScript(driver, "server start\nlogin\nrestart", "an earlier start");
        Journey::ReachTitleMenu(driver);
        driver.TakeFrameTimes();
        driver.TakeFeltSeconds();
        const double gameStart = Engine::Time::UnscaledElapsed();
        Journey::LogInFromTitle(driver);
        const std::vector<double> frames = driver.TakeFrameTimes();
        state.SetIterationTime(Bench::SecondsOf(frames));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["game_s"] = Engine::Time::UnscaledElapsed() - gameStart;
        state.counters["felt_s"] = driver.TakeFeltSeconds();
    }
}

BENCHMARK(OnlineTitleTouchToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
} // namespace VQX
