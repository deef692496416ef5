#include "game/core/run/Hosting.h"
#include "game/network/calls/HomeCalls.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"

#include <benchmark/benchmark.h>

// A crowd of calls that may change what the player holds, one after another as a player makes them on a screen of
// purchases, against the test server: the main thread's work in the frames that carry them, which holds the temp save's
// marks of the calls that are under way. The frames' holds for the replies are not counted.
namespace VQX {
namespace {

constexpr int CallsInACrowd = 20;

void HoldingsCallsMade(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, "server start\nlogin", "a login");
    for (auto _ : state) {
        driver.TakeFrameTimes();
        for (int call = 0; call < CallsInACrowd; ++call) {
            const TaskHandle made = GameManager::StartTask(GameManager::ReviewInduction(1));
            driver.WaitUntil("the call's end", [&made] { return !made; });
        }
        const std::vector<double> frames = driver.TakeFrameTimes();
        state.SetIterationTime(Bench::SecondsOf(frames) / CallsInACrowd);
        state.counters["frames_a_call"] = static_cast<double>(frames.size()) / CallsInACrowd;
        driver.Server().ForgetCalls();
    }
}

BENCHMARK(HoldingsCallsMade)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
} // namespace VQX
