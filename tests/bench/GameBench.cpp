#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/save/Config.h"
#include "tests/bench/FrameTimes.h"
#include "tests/bench/LeftBehind.h"
#include "tests/driver/Driver.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"
#include "tests/driver/Title.h"

#include <benchmark/benchmark.h>

#include <algorithm>

// The whole game as a player meets it, after the end of the service, drawn by the software driver at 1280x720. The
// goals: home within 1 s of work after the touch on the title; a frame of home under 2 ms in all and one of a scrolling
// list under 3 ms in all; under 400 MB resident; and after 100 trips between the title and home, as many objects as
// before and under 5 MB more. The start to the first logo is FirstLogoBench's.
namespace VQX {
namespace {

using namespace Engine;
using Bench::ReportMemory;
using Bench::TimeFrames;

constexpr int Trips = 100;
constexpr float SettleSeconds = 3;
constexpr float TripSettleSeconds = 1;
constexpr float ScrollUnitsPerFrame = 30;

// The options of a game that draws every frame, as the window does.
Journey::Options Drawn()
{
    Journey::Options options;
    options.drawsEveryFrame = true;
    return options;
}

// The options of a game stepped as the window steps it, each frame by the time that the last took with the window's
// waits, so that the game's clock runs as a player's does: frames that draw nothing under a cover pass in the little
// time that they take, not in a thirtieth of a second each.
Journey::Options AsAtWindow(bool isDrawn)
{
    Journey::Options options;
    options.drawsEveryFrame = isDrawn;
    options.isSteppedAsWindow = true;
    return options;
}

// The work of the frames from the touch on the title to the home screen that takes touches, and the wait that a player
// has for them (felt_s: each frame takes its work and the waits that the window gives it, Engine::PacedFrames), in a
// game stepped as the window steps it (game_s is its clock's time): at the first start, which also fills the cache of
// bundles, or at a later one; without drawing, or drawn by the software driver.
void TitleTouchToHome(benchmark::State& state)
{
    const bool isFirstStart = state.range(0) == 0;
    const bool isDrawn = state.range(1) == 1;
    for (auto _ : state) {
        Journey::Driver driver(AsAtWindow(isDrawn));
        if (!isFirstStart)
            Journey::RunScript(driver, "login\nrestart", "an earlier start");
        Journey::ReachTitleMenu(driver);
        driver.TakeFrameTimes();
        driver.TakeFeltSeconds();
        const double gameStart = Time::UnscaledElapsed();
        Journey::LogInFromTitle(driver);
        const std::vector<double> frames = driver.TakeFrameTimes();
        state.SetIterationTime(Bench::SecondsOf(frames));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["game_s"] = Time::UnscaledElapsed() - gameStart;
        state.counters["felt_s"] = driver.TakeFeltSeconds();
    }
}

// Home with its interface, as a player uses it: it hides the interface after ten seconds untouched, a third of the
// timed frames, which then drew a third of the rest's work; the player's other choice, thirty, keeps it in them all.
void HomeFrame(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::ReachTitleMenu(driver);
    GameManager::LoadConfig().homeMenuHideMode = EHomeMenuHideMode::Second_30;
    Journey::LogInFromTitle(driver);
    Bench::SettleDrawn(driver, SettleSeconds);
    TimeFrames(state, driver, [] {});
}

// The card list scrolled from its top to its end and back, ScrollUnitsPerFrame a frame, as a player flicks it up and
// down. It holds every card of the game, which fill its view and a third ("scroll_range" says how far it goes): swept
// by a fixed length, far past its end, it stood at its end or beyond it in most frames.
void ScrollingListFrame(benchmark::State& state)
{
    Journey::Driver driver;
    Journey::RunScript(driver, "login\ntap Button_CardList\nscreen CardList", "card list");
    Bench::SettleDrawn(driver, SettleSeconds);
    const Ref<ScrollRect> scroll = Journey::FindActive("Scroll View_Main").at(0)->GetComponent<ScrollRect>();
    const float top = scroll->Content()->AnchoredPosition().y;
    const float range = std::max(0.0f, scroll->Content()->Size().y - scroll->Viewport()->Size().y);
    float offset = 0;
    float direction = 1;
    TimeFrames(state, driver, [&] {
        offset += direction * ScrollUnitsPerFrame;
        if (offset <= 0 || offset >= range) {
            offset = std::clamp(offset, 0.0f, range);
            direction = -direction;
        }
        scroll->Content()->SetAnchoredPosition({0, top + offset});
    });
    state.counters["scroll_range"] = range;
}

// Home, back to the title through the jump menu, and home again, drawn: what the trips leave behind.
void TripsBetweenTitleAndHome(benchmark::State& state)
{
    for (auto _ : state) {
        Journey::Driver driver(Drawn());
        Journey::RunScript(driver, "login", "first login");
        const auto Trip = [&driver] {
            Journey::RunScript(driver, "tap Button_home\ntap Button_Jump_Title\nreach title", "to the title");
            Journey::ReachTitleMenu(driver);
            Journey::LogInFromTitle(driver);
            driver.Sleep(TripSettleSeconds);
            // The driver's own record of every frame's time, which the game does not keep, is not the trips'.
            driver.TakeFrameTimes();
        };
        Trip();
        const Bench::LeftBehind before;
        for (int trip = 0; trip < Trips; ++trip)
            Trip();
        before.Report(state);
        ReportMemory(state);
    }
}

BENCHMARK(TitleTouchToHome)
    ->ArgNames({"later", "drawn"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
BENCHMARK(ScrollingListFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
BENCHMARK(TripsBetweenTitleAndHome)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace VQX
