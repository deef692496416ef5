#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/bench/FrameTimes.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

// Home and one of its large screens, or a battle, a hundred times there and back as a player goes, drawn by the
// software driver: what the trips leave behind. The goal: as many objects as after the first trip, and resident memory
// flat.
namespace VQX {
namespace {

using namespace Engine;
using Bench::Megabytes;
using Bench::ReportMemory;

constexpr int Trips = 100;

// What a trip leaves from and comes back to, and what comes before the first.
struct LargeScreen {
    const char* label;
    std::string trip;
    std::string setUp = "login";
    int trips = Trips;
};

std::string TripTo(const char* button, const char* menu, const char* wayBack)
{
    return fmt::format("tap {}\nscreen {}\nsleep 1\n{}\nscreen Home\nsleep 1\n", button, menu, wayBack);
}

constexpr const char* WayHome = "tap Button_home\nwait Button_Jump_Home\ntap Button_Jump_Home\nscreen Home\nsleep 1\n";
constexpr const char* TowerFloors = "tap Button_Menu_Tower\n"
                                    "expect EventTime/Text 開催期間\n"
                                    "tap \"Page/Area/AreaList/Scroll View/Viewport/Content/Area_Row_03\"\n"
                                    "expect Img_Symbol/TextArea 物見の塔\n"
                                    "sleep 1.2\n";

// The tower's first floor plays its story once, before the second floor's battle opens.
std::string TowerStory()
{
    return fmt::format("server start\nlogin\n{}"
                       "tap \"Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_00\"\n"
                       "reach adventure\ntap SkipButton\nwait Button_Yes\ntap Button_Yes\nreach menu\n"
                       "expect Img_Symbol/TextArea 物見の塔\nsleep 1.2\n{}",
                       TowerFloors, WayHome);
}

// To the second floor's battle through the tower's screens, the party's automatic choice and the sortie; back by
// retiring, which the test server is told of, to the tower and from there home.
std::string TripToATowerBattle()
{
    return fmt::format("{}"
                       "tap \"Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_01\"\n"
                       "wait Asset_Tower_Material/Button_Retire\nsleep 0.6\ntap Asset_Tower_Material/Button_Retire\n"
                       "wait BUTTON_Auto\nsleep 1.5\ntap BUTTON_Auto\n"
                       "expect Canvas_Cmn_Dialog_000_Decide 戦える回数\ntap Button_No\n"
                       "wait Check_2_262144\ntap Check_2_262144\ntap Button_Decision\ngone Check_2_262144\n"
                       "sleep 1\ntap BUTTON_DECIDE\nreach battle\n"
                       "wait \"Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack\"\nsleep 1\n"
                       "tap Button_option\nwait Asset_InGame_Material/Button_Retire\nsleep 0.6\n"
                       "tap Asset_InGame_Material/Button_Retire\nwait Button_Yes\nsleep 0.5\ntap Button_Yes\n"
                       "reach menu\nexpect Img_Symbol/TextArea 物見の塔\nsleep 1.2\n{}",
                       TowerFloors, WayHome);
}

const std::vector<LargeScreen>& LargeScreens()
{
    static const std::vector<LargeScreen> screens = {
        {"CardList", TripTo("Button_CardList", "CardList", "back")},
        {"Kigae_Select", TripTo("Button_Kigae_Select", "Kigae_Select", "back")},
        {"KigaePose", TripTo("Button_KigaePose", "KigaePose", "tap BtnBack")},
        // The sample player's training points pay for four sorties a day: the first trip and three more.
        {"battle", TripToATowerBattle(), TowerStory(), 3},
    };
    return screens;
}

void TripsBetweenHomeAndALargeScreen(benchmark::State& state)
{
    const LargeScreen& screen = LargeScreens().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(screen.label);
    for (auto _ : state) {
        Journey::Options options;
        options.drawsEveryFrame = true;
        Journey::Driver driver(options);
        Journey::RunScript(driver, screen.setUp, "home");
        Journey::RunScript(driver, screen.trip, "the first trip");
        const int objectsBefore = Scenes::ObjectCount();
        const std::int64_t memoryBefore = SystemInfo::UsedMemory();
        for (int count = 0; count < screen.trips; ++count)
            Journey::RunScript(driver, screen.trip, "a trip");
        state.counters["objects_more"] = static_cast<double>(Scenes::ObjectCount() - objectsBefore);
        state.counters["rss_mb_more"] = Megabytes(SystemInfo::UsedMemory() - memoryBefore);
        ReportMemory(state);
    }
}

BENCHMARK(TripsBetweenHomeAndALargeScreen)
    ->DenseRange(0, static_cast<int>(LargeScreens().size()) - 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
} // namespace VQX
