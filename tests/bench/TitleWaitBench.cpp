#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "game/menus/home/MenuHome.h"
#include "game/title/TitleMainCtrl.h"
#include "game/title/TitleSceneCtrl.h"
#include "game/title/login/FlowLogin.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"
#include "tests/driver/Title.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

// What a player waits through from the touch on the title to a lit home, frame by frame, at a start after the first,
// offline and against the test server: each frame drawn and stepped as the window steps it, with the time it took to
// work and draw (and of that the drawing), the time a player felt it take (its work and the window's waits), whether
// it showed a new picture, one that covers the screen or the last one again, and what the game stood at when it ended.
// Runs of frames that stood at the same are printed as one line.
namespace VQX {
namespace {

using Menu::MenuSceneCtrl;
using Title::TitleMainCtrl;

constexpr double Milliseconds = 1000;

std::string_view NameOf(TitleMainCtrl::EStep step)
{
    using enum TitleMainCtrl::EStep;
    switch (step) {
    case SelectMenu_Ready:
    case SelectMenu_Main:
        return "the title menu";
    case Login_Ready:
        return "the touch";
    case Login_Main:
        return "login";
    case Login_HomeStart_Ready:
    case Login_HomeStart_Main:
        return "to the menus";
    case End:
        return "left";
    default:
        return "other";
    }
}

std::string_view NameOf(MenuSceneCtrl::EStep step)
{
    using enum MenuSceneCtrl::EStep;
    switch (step) {
    case None:
        return "made";
    case StartUp:
        return "the menus' start-up";
    case RequestWait:
        return "at rest";
    case ChangeMenu_Ready:
    case ChangeMenu_Main:
        return "opening a screen";
    default:
        return "busy";
    }
}

// What the title or the menus stood at as the frame ended: on the title, the login's step that began last until the
// fade that follows the login.
std::string RootDoing(std::string_view loginStep)
{
    if (const Ref<Title::TitleSceneCtrl> title = Title::TitleSceneCtrl::Instance()) {
        const Ref<TitleMainCtrl> menu = title->FindChildScene("title_ui_main").As<TitleMainCtrl>();
        if (!menu)
            return "title";
        const TitleMainCtrl::EStep step = menu->Step();
        if (step == TitleMainCtrl::EStep::Login_Main && !loginStep.empty() && !GameManager::IsFadeRunning())
            return fmt::format("title: login ({})", loginStep);
        return fmt::format("title: {}", NameOf(step));
    }
    const Ref<MenuSceneCtrl> menus = MenuSceneCtrl::Instance();
    if (!menus)
        return "between the roots";
    std::string doing = fmt::format("menus: {}", NameOf(menus->Step()));
    if (const Ref<Menu::MenuScene> screen = menus->NowMenuScene(); screen && screen->IsOpenProcess())
        doing += ", home's start-up and arrival";
    return doing;
}

std::string FadeDoing()
{
    const Ref<FadeCtrl> fade = GameManager::Fade();
    if (!fade)
        return {};
    const float cover = fade->FadeColor().a;
    if (GameManager::IsFadeRunning())
        return cover > 0 ? "fading" : "fade starting";
    return cover >= 1 ? "under the cover" : "";
}

// What a frame showed: a new picture, a new one that covers the screen, or the last one again.
enum class Picture { New, Cover, Same };

Picture PictureShown()
{
    if (Application::IsPictureUnchanged())
        return Picture::Same;
    return Application::IsPictureCover() ? Picture::Cover : Picture::New;
}

struct WaitFrame {
    double workMs = 0;
    double drawingMs = 0; // of the work
    double feltMs = 0;
    Picture picture = Picture::New;
    float cover = 0; // the fade's opacity
    std::string doing;
    std::vector<std::string_view> stepsBegun; // of the login, in this frame
};

// Follows the frames of a driver from its next step while it lives: what each showed and stood at, and the login's
// steps that began in it. It lets go of the driver and the login's event as it ends, whatever ends it.
class WaitFrames {
public:
    explicit WaitFrames(Journey::Driver& driver)
        : driver(driver),
          stepsBegun(Flow::FlowLogin::StepBegins().Subscribe([this](std::string_view step) { begun.push_back(step); }))
    {
        driver.WatchSteps([this] { Observe(); });
    }

    ~WaitFrames()
    {
        driver.WatchSteps({});
        Flow::FlowLogin::StepBegins().Unsubscribe(stepsBegun);
    }

    WaitFrames(const WaitFrames&) = delete;
    WaitFrames& operator=(const WaitFrames&) = delete;

    // The frames so far, with the work of each from the driver's record.
    std::vector<WaitFrame> Take()
    {
        const std::vector<double> work = driver.TakeFrameTimes();
        for (std::size_t index = 0; index < frames.size() && index < work.size(); ++index)
            frames[index].workMs = work[index];
        return std::exchange(frames, {});
    }

private:
    void Observe()
    {
        WaitFrame frame{.drawingMs = driver.LastDrawSeconds() * Milliseconds,
                        .feltMs = driver.TakeFeltSeconds() * Milliseconds,
                        .stepsBegun = std::exchange(begun, {})};
        if (!frame.stepsBegun.empty())
            lastStep = frame.stepsBegun.back();
        frame.picture = PictureShown();
        if (const Ref<FadeCtrl> fade = GameManager::Fade())
            frame.cover = fade->FadeColor().a;
        frame.doing = RootDoing(lastStep);
        if (const std::string fade = FadeDoing(); !fade.empty())
            frame.doing += "; " + fade;
        if (Net::IsBusy())
            frame.doing += "; a request runs";
        frames.push_back(std::move(frame));
    }

    Journey::Driver& driver;
    Engine::Subscription stepsBegun;
    std::vector<WaitFrame> frames;
    std::vector<std::string_view> begun;
    std::string_view lastStep;
};

struct Totals {
    double workMs = 0;
    double drawingMs = 0;
    double feltMs = 0;

    void Add(const WaitFrame& frame)
    {
        workMs += frame.workMs;
        drawingMs += frame.drawingMs;
        feltMs += frame.feltMs;
    }
};

// Frames in a row that stood at the same.
struct FrameRun {
    std::size_t first = 0;
    std::size_t last = 0;
    Totals totals;
    double longestMs = 0;
    std::array<int, 3> shown{}; // by Picture
    std::vector<std::string_view> begun;

    void Add(const WaitFrame& frame)
    {
        totals.Add(frame);
        longestMs = std::max(longestMs, frame.workMs);
        ++shown.at(static_cast<std::size_t>(frame.picture));
        begun.insert(begun.end(), frame.stepsBegun.begin(), frame.stepsBegun.end());
    }
};

// Which frames, their work (of which the drawing, and the longest frame's) and felt time, how many pictures of each
// kind they showed, the fade's opacity from their first to their last, what they stood at, and the login's steps that
// began in them.
void PrintRun(const FrameRun& run, const std::vector<WaitFrame>& frames)
{
    const WaitFrame& first = frames.at(run.first);
    const std::string begun = run.begun.empty() ? "" : fmt::format(" [begun: {}]", fmt::join(run.begun, ", "));
    fmt::print("  {:>3}-{:<3} {:>6.1f} ms work (drawing {:>6.1f}, longest frame {:>5.1f}) {:>6.1f} ms felt  new {:>2} "
               "cover {} same {:>2}  fade {:.2f}-{:.2f}  {}{}\n",
               run.first, run.last, run.totals.workMs, run.totals.drawingMs, run.longestMs, run.totals.feltMs,
               run.shown[0], run.shown[1], run.shown[2], first.cover, frames.at(run.last).cover, first.doing, begun);
}

// One line for each run of frames that stood at the same.
Totals PrintRuns(const std::vector<WaitFrame>& frames)
{
    Totals all;
    for (std::size_t index = 0; index < frames.size();) {
        FrameRun run{.first = index};
        for (; index < frames.size() && frames[index].doing == frames[run.first].doing; ++index) {
            run.Add(frames[index]);
            all.Add(frames[index]);
        }
        run.last = index - 1;
        PrintRun(run, frames);
    }
    return all;
}

void TitleTouchToLitHomeFrames(benchmark::State& state)
{
    const bool isOnline = state.range(0) == 1;
    for (auto _ : state) {
        Journey::Options options;
        options.drawsEveryFrame = true;
        options.isSteppedAsWindow = true;
        Journey::Driver driver(options);
        Journey::RunScript(driver, isOnline ? "server start\nlogin\nrestart" : "login\nrestart", "an earlier start");
        Journey::ReachTitleMenu(driver);
        driver.TakeFrameTimes();
        driver.TakeFeltSeconds();
        WaitFrames waits(driver);
        Journey::LogInFromTitle(driver);
        const std::vector<WaitFrame> frames = waits.Take();

        fmt::print("{} start after the first, from the touch on the title to a lit home, frame by frame:\n",
                   isOnline ? "an online" : "an offline");
        const Totals all = PrintRuns(frames);
        state.SetIterationTime(all.workMs / Milliseconds);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["felt_s"] = all.feltMs / Milliseconds;
        state.counters["drawing_s"] = all.drawingMs / Milliseconds;
    }
}

BENCHMARK(TitleTouchToLitHomeFrames)
    ->ArgName("online")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace VQX
