#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>

// Home and one of its large screens, a hundred times there and back as a player goes, drawn by the software driver:
// what the trips leave behind. The goal: as many objects as after the first trip, and resident memory flat.
namespace VQX {
namespace {

using namespace Engine;
using Bench::Megabytes;
using Bench::ReportMemory;

constexpr int Trips = 100;

struct LargeScreen {
    const char* button; // on home
    const char* menu;
    const char* wayBack;
};

constexpr std::array<LargeScreen, 3> LargeScreens = {{
    {"Button_CardList", "CardList", "back"},
    {"Button_Kigae_Select", "Kigae_Select", "back"},
    {"Button_KigaePose", "KigaePose", "tap BtnBack"},
}};

std::string TripTo(const LargeScreen& screen)
{
    return fmt::format("tap {}\nscreen {}\nsleep 1\n{}\nscreen Home\nsleep 1\n", screen.button, screen.menu,
                       screen.wayBack);
}

void TripsBetweenHomeAndALargeScreen(benchmark::State& state)
{
    const LargeScreen& screen = LargeScreens.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(screen.menu);
    const std::string trip = TripTo(screen);
    for (auto _ : state) {
        Journey::Options options;
        options.drawsEveryFrame = true;
        Journey::Driver driver(options);
        Journey::RunScript(driver, "login", "home");
        Journey::RunScript(driver, trip, "the first trip");
        const int objectsBefore = Scenes::ObjectCount();
        const std::int64_t memoryBefore = SystemInfo::UsedMemory();
        for (int count = 0; count < Trips; ++count)
            Journey::RunScript(driver, trip, "a trip");
        state.counters["objects_more"] = static_cast<double>(Scenes::ObjectCount() - objectsBefore);
        state.counters["rss_mb_more"] = Megabytes(SystemInfo::UsedMemory() - memoryBefore);
        ReportMemory(state);
    }
}

BENCHMARK(TripsBetweenHomeAndALargeScreen)
    ->DenseRange(0, static_cast<int>(LargeScreens.size()) - 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
} // namespace VQX
