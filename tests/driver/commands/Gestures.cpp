#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

// The two-finger gestures, as a desktop player makes them: the wheel spreads or closes two fingers round the pointer,
// a right drag moves two fingers together. Both act at the middle of the screen.
namespace Journey {
namespace {

using namespace Engine;

// How far the wheel's two fingers move apart for each notch.
constexpr float SpreadPerNotch = 24;
constexpr int SwipeFrames = 10;
constexpr float SettleSeconds = 1;

Vector2 Middle()
{
    return Vector2{Screen::Width(), Screen::Height()} / 2.0f;
}

void Pinch(Driver& driver, Arguments arguments)
{
    driver.Step();
    Input::Inject::Move(Middle());
    Input::Inject::Wheel(NumberOf(arguments[0]) / SpreadPerNotch);
    driver.Sleep(SettleSeconds);
}
JOURNEY_COMMAND("pinch PIXELS", Pinch);

void TwoFingerDrag(Driver& driver, Arguments arguments)
{
    driver.Step();
    const Vector2 start = Middle();
    const Vector2 distance{NumberOf(arguments[0]), NumberOf(arguments[1])};
    Input::Inject::Move(start);
    Input::Inject::BeginTwoFingerSwipe(start);
    driver.Step();
    for (int frame = 1; frame <= SwipeFrames; ++frame) {
        Input::Inject::Move(start + distance * (static_cast<float>(frame) / SwipeFrames));
        driver.Step();
    }
    Input::Inject::EndTwoFingerSwipe();
    driver.Sleep(SettleSeconds);
}
JOURNEY_COMMAND("drag2 DX DY", TwoFingerDrag);

} // namespace
} // namespace Journey
