#include "engine/base/ScopeExit.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/menu/InputHolds.h"
#include "tests/driver/Driver.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>
#include <set>

namespace Journey {
namespace {

using namespace Engine;

// Of a hundred actions; the rest are taps.
constexpr int Aways = 3;
constexpr int Backs = 6;
constexpr int Holds = 8;
constexpr int Drags = 12;

constexpr float HoldSeconds = 1.2f;
constexpr int LongestDrag = 300;
constexpr int LongestPauseFrames = 15;
// A phone put down for up to an hour: meters fill, counts run down and terms may end meanwhile.
constexpr int LongestAwaySeconds = 3600;
// Long enough for several backs and a few taps on every control of a screen.
constexpr int StuckAfterActions = 300;
// Of the actions that led to a screen with no way on, the last ones are shown.
constexpr std::size_t ActionsShownBeforeStuck = 12;

// Presses whatever can be pressed, to find the faults that no journey thought of.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    void Act()
    {
        lastAction = "a pause";
        for (int frames = 1 + Below(LongestPauseFrames); frames > 0; --frames)
            driver.Step();
        if (driver.HasQuit())
            driver.StartGame();

        const int choice = Below(100);
        if (choice < Aways) {
            const int seconds = 1 + Below(LongestAwaySeconds);
            lastAction = fmt::format("away {}", seconds);
            driver.GoAway(seconds);
        } else if (choice < Aways + Backs) {
            lastAction = "back";
            driver.Back();
        } else if (choice < Aways + Backs + Holds) {
            driver.PressAt(Aim("hold"), HoldSeconds);
        } else if (choice < Aways + Backs + Holds + Drags) {
            const Vector2 distance{Below(2 * LongestDrag) - LongestDrag, Below(2 * LongestDrag) - LongestDrag};
            driver.DragFrom(Aim("drag"), distance);
        } else {
            driver.PressAt(Aim("tap"), 0);
        }
    }

    const std::string& LastAction() const { return lastAction; }

    // After Act.
    void Remember(int action)
    {
        recentActions.push_back(fmt::format("{}: {}", action, lastAction));
        if (recentActions.size() > ActionsShownBeforeStuck)
            recentActions.pop_front();
    }

    // A screen that nothing changes, neither a tap nor a back, is one without a way on.
    void CheckWayOn()
    {
        std::string screen = ScreenSignature();
        if (screen != lastScreen) {
            lastScreen = std::move(screen);
            actionsOnScreen = 0;
            actionsToScreen = recentActions;
        } else if (++actionsOnScreen >= StuckAfterActions) {
            throw Failure(fmt::format("no way on: {} actions have changed nothing\n{}\nHeld back:{}\nGame: {}\nThe "
                                      "actions that led here:\n  {}",
                                      StuckAfterActions, SummariseScreen(), SummariseHeldBack(),
                                      VQX::GameManager::DescribeInputHolds(), fmt::join(actionsToScreen, "\n  ")));
        }
        for (const Ref<Scene>& scene : Scenes::All())
            seenScenes.insert(scene->Name());
    }

    const std::set<std::string>& SeenScenes() const { return seenScenes; }

private:
    // The standard distributions differ between libraries; the generator's raw numbers do not.
    int Below(int limit) { return static_cast<int>(driver.Random()() % static_cast<unsigned>(limit)); }

    // Some screens read the touches themselves, so with no control in reach any point will do.
    Vector2 Aim(std::string_view action)
    {
        const std::vector<Ref<GameObject>> controls = TouchableControls();
        if (controls.empty()) {
            const Vector2 point{Below(Screen::Width()), Below(Screen::Height())};
            lastAction = fmt::format("{} at {} {}", action, point.x, point.y);
            return point;
        }
        GameObject& control = *controls[static_cast<std::size_t>(Below(static_cast<int>(controls.size())))];
        lastAction = fmt::format("{} {}", action, control.Path());
        return ScreenRect(control).Center();
    }

    // The scenes, and what can be touched in them.
    static std::string ScreenSignature()
    {
        std::string signature;
        for (const Ref<Scene>& scene : Scenes::All())
            signature += scene->Name() + "\n";
        for (const Ref<GameObject>& control : TouchableControls())
            signature += control->Path() + "\n";
        return signature;
    }

    Driver& driver;
    std::string lastAction;
    std::string lastScreen;
    int actionsOnScreen = 0;
    std::deque<std::string> recentActions;
    std::deque<std::string> actionsToScreen; // the last of those that led to lastScreen
    std::set<std::string> seenScenes;
};

void RunMonkey(Driver& driver, Arguments arguments)
{
    const int count = ToInt(NumberOf(arguments[0]));
    driver.SetNotBuiltTolerated(true);
    const ScopeExit beStrictAgain([&driver] { driver.SetNotBuiltTolerated(false); });

    Monkey monkey(driver);
    for (int action = 1; action <= count; ++action) {
        try {
            monkey.Act();
            monkey.Remember(action);
            monkey.CheckWayOn();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("at action {} ({}): {}", action, monkey.LastAction(), failure.what()));
        }
    }
    fmt::print("monkey saw {} scenes: {}\n", monkey.SeenScenes().size(), fmt::join(monkey.SeenScenes(), " "));
}
JOURNEY_COMMAND("monkey N", RunMonkey);

} // namespace
} // namespace Journey
