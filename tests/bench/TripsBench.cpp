#include "tests/bench/FrameTimes.h"
#include "tests/bench/LeftBehind.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/game/TowerRoutes.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// Home and each of the large screens that its four large buttons and the menus of its bar open, or a battle, a hundred
// times there and back as a player goes, drawn by the software driver: what the trips leave behind. The goal: as many
// objects as after the first trip, and resident memory flat, which rss_mb_more_held shows apart from what the allocator
// gives back. Beside it c_heap_mb_more, what every malloc holds (the software device's lists and pictures too): where
// the held resident size grows and that does not, the allocator keeps it; where both grow, someone holds it.
// heap_mb_more is the part that C++ code holds.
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

std::string TripTo(std::string_view button, std::string_view menu, std::string_view wayBack)
{
    return fmt::format("tap {}\nscreen {}\nsleep 1\n{}\nscreen Home\nsleep 1\n", button, menu, wayBack);
}

// The menus of home's bar ask the server for what they show.
constexpr const char* OnTheServer = "server start\nlogin";

// A menu of home's bar, whose button is named after it.
LargeScreen BarMenu(const char* menu, std::string setUp = OnTheServer)
{
    return {menu, TripTo(fmt::format("Button_Menu_{}", menu), menu, "back"), std::move(setUp)};
}

// The raid's first visit reads its first chapter, and comes back to the lobby.
std::string RaidStory()
{
    return fmt::format(
        "{}\ntap Button_Menu_MultiRaid\nreach adventure\ntap SkipButton\nwait Button_Yes\ntap Button_Yes\n"
        "reach menu\nscreen MultiRaid\nsleep 1\nback\nscreen Home\n",
        OnTheServer);
}

// The tower's first floor plays its story once, before the second floor's battle opens.
std::string TowerStory()
{
    return fmt::format("server start\n{}{}", Testing::TowerRoutes::ThroughTheFirstFloorsStory,
                       Testing::TowerRoutes::FromTheFloorsToHome);
}

// To the second floor's battle through the tower's screens, the party's automatic choice and the sortie; back by
// retiring, which the test server is told of, to the tower and from there home. Each sortie spends training points, so
// they are filled first, as a day's rest would.
std::string TripToATowerBattle()
{
    namespace Tower = Testing::TowerRoutes;
    return fmt::format("{}\n{}{}{}{}{}", Tower::FillTheTrainingPoints, Tower::ToTheFloors,
                       Tower::ToTheSecondFloorsSortie, Tower::IntoTheBattle, Tower::OutOfTheBattle,
                       Tower::FromTheFloorsToHome);
}

const std::vector<LargeScreen>& LargeScreens()
{
    static const std::vector<LargeScreen> screens = {
        {"CardList", TripTo("Button_CardList", "CardList", "back")},
        {"Kigae_Select", TripTo("Button_Kigae_Select", "Kigae_Select", "back")},
        {"KigaePose", TripTo("Button_KigaePose", "KigaePose", "tap BtnBack")},
        {"battle", TripToATowerBattle(), TowerStory()},
        {"Quest_Move", TripTo("Button_questButton_quest", "Quest_Move", "back")},
        BarMenu("Tower"),
        BarMenu("QuestEvent"),
        BarMenu("MultiRaid", RaidStory()),
        BarMenu("ExpeditionSetting"),
        BarMenu("PvEMatchMenu"),
        BarMenu("NewPvEMatchMenu"),
        BarMenu("Member"),
        BarMenu("SchoolInstitution"),
        BarMenu("Shop"),
        BarMenu("MovieList"),
    };
    return screens;
}

// The driver keeps the time of every frame it steps, some hundred a trip, and the test server each call it answered,
// which the game does not: over a hundred trips to a menu the frames' record was nearly all that the heap held more
// (0.13 of 0.16 MB), and over a hundred battles the calls' all of it.
void TakeTrip(Journey::Driver& driver, const std::string& trip, const char* what)
{
    Journey::RunScript(driver, trip, what);
    driver.TakeFrameTimes();
    if (driver.HasServer())
        driver.Server().ForgetCalls();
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
        TakeTrip(driver, screen.trip, "the first trip");
        const Bench::LeftBehind before;
        for (int count = 0; count < screen.trips; ++count)
            TakeTrip(driver, screen.trip, "a trip");
        before.Report(state);
        state.counters["c_heap_mb"] = Megabytes(Engine::Testing::HeapInUseBytes());
        ReportMemory(state);
    }
}

BENCHMARK(TripsBetweenHomeAndALargeScreen)
    ->DenseRange(0, static_cast<int>(LargeScreens().size()) - 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
} // namespace VQX
