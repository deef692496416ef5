#include "engine/scene/Time.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace VQX {
namespace {

// A new player's first 演武, from home's tap until the back button takes a press: the league's fetches, its top with
// the seven bonus pictures and their offsets, and the opening. "frames" counts the game's frames of 1/30 s.
void LeagueFirstOpeningFromHome(benchmark::State& state)
{
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Journey::Driver> driver(std::in_place);
        driver->StartServer();
        Journey::RunScript(*driver, "login\nscreen Home", "login");
        state.ResumeTiming();

        const std::int64_t start = Time::FrameCount();
        Journey::RunScript(*driver, "tap Button_Menu_PvEMatchMenu\ntap Button_Back", "演武");
        frames += Time::FrameCount() - start;

        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LeagueFirstOpeningFromHome)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace VQX
