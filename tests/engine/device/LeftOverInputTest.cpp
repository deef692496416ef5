#include "engine/canvas/events/EventTrigger.h"
#include "engine/device/Input.h"
#include "tests/support/PointerTest.h"

#include <functional>
#include <limits>
#include <ostream>

namespace Engine::Testing {
namespace {

// Takes the number of frames to step.
using Frames = std::function<void(int)>;

// Ways in which the system's events can leave the input half-way: a release that never came, a gesture cut short, a
// window put away in the middle of a press.
struct LeftOver {
    const char* name;
    std::function<void(const Frames&)> leave;
    // A finger whose lift never came is still down as far as anyone can know, and so it holds the pointer.
    bool leavesAFingerDown = false;
};

void PrintTo(const LeftOver& leftOver, std::ostream* out)
{
    *out << leftOver.name;
}

constexpr Vector2 Elsewhere{40, 40};
constexpr Vector2 OnTheControl{600, 300};
constexpr Vector2 OutsideTheWindow{-60, 900};
constexpr Input::Inject::Source Finger = 7;
constexpr Input::Inject::Source OtherFinger = 8;
constexpr int ClicksAfter = 3;
constexpr int FramesToSettle = 8;

const LeftOver LeftOvers[] = {
    {"a left release lost",
     [](auto frames) {
         Input::Inject::Press(Elsewhere);
         frames(1);
     }},
    {"a left release lost on the control",
     [](auto frames) {
         Input::Inject::Press(OnTheControl);
         frames(1);
     }},
    {"a left release lost in the frame of its press", [](auto) { Input::Inject::Press(Elsewhere); }},
    {"a press twice with no release between",
     [](auto frames) {
         Input::Inject::Press(Elsewhere);
         Input::Inject::Press(Elsewhere);
         frames(2);
     }},
    {"a press on the control let go outside the window",
     [](auto frames) {
         Input::Inject::Press(OnTheControl);
         Input::Inject::Release(OutsideTheWindow);
         frames(2);
     }},
    {"a release that had no press",
     [](auto frames) {
         Input::Inject::Release(Elsewhere);
         frames(1);
     }},
    {"a right release lost",
     [](auto frames) {
         Input::Inject::BeginTwoFingerSwipe(Elsewhere);
         frames(2);
     }},
    {"a right release lost after a left click ended the swipe",
     [](auto frames) {
         Input::Inject::BeginTwoFingerSwipe(Elsewhere);
         frames(2);
         Input::Inject::Press(Elsewhere);
         Input::Inject::Release(Elsewhere);
         frames(FramesToSettle);
     }},
    {"both releases lost, the right pressed over the left",
     [](auto frames) {
         Input::Inject::Press(Elsewhere);
         Input::Inject::BeginTwoFingerSwipe(Elsewhere);
         frames(2);
     }},
    {"a pinch still under way",
     [](auto frames) {
         Input::Inject::Wheel(40);
         frames(2);
     }},
    {"a pinch that cannot arrive",
     [](auto frames) {
         Input::Inject::Wheel(std::numeric_limits<float>::quiet_NaN());
         frames(3);
     }},
    {"a pinch whose steps stopped in its first frame",
     [](auto) {
         Input::Inject::Wheel(3);
         Input::Inject::Wheel(-3);
     }},
    {"a wheel turned under a held left button",
     [](auto frames) {
         Input::Inject::Press(Elsewhere);
         Input::Inject::Wheel(2);
         frames(2);
     }},
    {"minimised during a press and released while away",
     [](auto frames) {
         Input::Inject::Press(Elsewhere);
         frames(1);
         Input::Inject::CancelTouches();
         Input::Inject::Release(Elsewhere);
     }},
    {"minimised in the frame of a press",
     [](auto) {
         Input::Inject::Press(Elsewhere);
         Input::Inject::CancelTouches();
     }},
    {"minimised during a pinch",
     [](auto frames) {
         Input::Inject::Wheel(5);
         frames(2);
         Input::Inject::CancelTouches();
     }},
    {"a left release lost with multi-touch off",
     [](auto frames) {
         Input::SetMultiTouchEnabled(false);
         Input::Inject::Press(Elsewhere);
         frames(1);
     }},
    {"a finger whose lift is lost",
     [](auto frames) {
         Input::Inject::Press(Elsewhere, Finger);
         frames(1);
     },
     true},
    {"the second finger's lift lost after the first lifted",
     [](auto frames) {
         Input::Inject::Press(Elsewhere, Finger);
         Input::Inject::Press(Elsewhere, OtherFinger);
         frames(1);
         Input::Inject::Release(Elsewhere, Finger);
         frames(2);
     }},
};

// After each of them the left button's clicks on a control. Each click comes as the window hands it on: its press and
// release in one frame, or in two.
class LeftOverInputTest : public PointerTest, public testing::WithParamInterface<std::tuple<LeftOver, bool>> {
protected:
    LeftOverInputTest()
    {
        AddImage(control, "Face", {0, 0, 100, 100});
        trigger->On(EventTrigger::Kind::PointerClick).Subscribe([this](auto&) { ++clicks; });
    }

    void Click(bool inOneFrame)
    {
        Input::Inject::Press(OnTheControl);
        if (!inOneFrame)
            Step();
        Input::Inject::Release(OnTheControl);
        Step(FramesToSettle);
    }

    Ref<RectTransform> control = AddRect(screen, "Control", {550, 250, 100, 100});
    Ref<EventTrigger> trigger = control->GetGameObject()->AddComponent<EventTrigger>();
    int clicks = 0;
};

// A lost event may cost the player one click, never more, and once the buttons are up no pointer stays held.
TEST_P(LeftOverInputTest, CostsOneClickAtMostAndLeavesNoPointerHeld)
{
    const auto& [leftOver, inOneFrame] = GetParam();
    leftOver.leave([this](int frames) { Step(frames); });
    for (int click = 0; click < ClicksAfter; ++click)
        Click(inOneFrame);

    EXPECT_GE(clicks, ClicksAfter - 1);
    EXPECT_EQ(Input::PointerHeld(), leftOver.leavesAFingerDown);
}

INSTANTIATE_TEST_SUITE_P(EachWay, LeftOverInputTest, testing::Combine(testing::ValuesIn(LeftOvers), testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + (std::get<1>(info.param) ? "_clicksInOneFrame" : "_clicksOverTwo");
                         });

} // namespace
} // namespace Engine::Testing
