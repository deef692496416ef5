#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>

// The dress-up screen drawn by the software driver at 1280x720: a frame of 朱宮 灯里 on the studio stage in the normal
// layout, and one over the device camera's moving picture in the AR layout. The goal: under 8 ms a frame, in all.
namespace VQX {
namespace {

constexpr float SettleSeconds = 3;
constexpr const char* ToHerDressUp = R"(login
tap Button_Kigae_Select
screen Kigae_Select
tap Right
sleep 1
tap Page2/Character_OVRA_0001/Button_Kigae_OVRA
screen Kigae
)";
constexpr const char* ToTheArLayout = R"(tap "BtnGroup (1)/BtnAR"
wait ArGroup/ButtonShot
)";

void DressUpNormalFrame(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, ToHerDressUp, "her dress-up");
    Bench::SettleDrawn(driver, SettleSeconds);
    Bench::TimeFrames(state, driver, [] {});
}

void DressUpArFrame(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, ToHerDressUp, "her dress-up");
    driver.Sleep(SettleSeconds);
    Journey::RunScript(driver, ToTheArLayout, "the AR layout");
    Bench::SettleDrawn(driver, SettleSeconds);
    Bench::TimeFrames(state, driver, [] {});
}

BENCHMARK(DressUpNormalFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
BENCHMARK(DressUpArFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

} // namespace
} // namespace VQX
