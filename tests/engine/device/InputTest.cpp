/*
 * Checks how queued system events become the touches, pointer and text of single frames. The tests
 * inject events and call BeginFrame by hand, so each call shows exactly what one frame sees.
 * Events that would hide one another in a single frame are spread over several.
 */
#include "engine/device/Input.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    // Needs at least two touches, as it reads the first two unchecked.
    static float FingerSpan() { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); }
};

TEST_F(InputTest, AClickWithinOneFrameIsSpreadOverTwo)
{
    Input::Inject::Press({10, 20});
    Input::Inject::Release({13, 20});

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    // The touch is still listed in the frame of its release, with its last movement of 13 - 10 =
    // 3, and goes in the next.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(3, 0));

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerIsNeverThePointerAndNeedsMultiTouch)
{
    Input::Inject::Press({1, 1}, 70);
    Input::Inject::Press({2, 2}, 71);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The system's numbers 70 and 71 are not passed on; the second finger gets 1.
    EXPECT_EQ(Input::Touches()[1].fingerId, 1);
    EXPECT_EQ(Input::PointerPosition(), Vector2(1, 1));

    Input::SetMultiTouchEnabled(false);
    Input::Inject::Press({3, 3}, 72);
    Input::BeginFrame();
    // The third finger is turned away, while the two already down stay.
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersThatPressNothing)
{
    Input::Inject::Wheel(2);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::WheelDelta(), 2);
    EXPECT_TRUE(Input::Touches()[0].isGesture);
    EXPECT_FALSE(Input::PointerDown());

    const float startSpan = FingerSpan();
    Input::BeginFrame();
    EXPECT_GT(FingerSpan(), startSpan);

    Input::Inject::Press({5, 5});
    Input::BeginFrame();
    // A real press first ends the gesture's two touches, and only reaches the pointer a frame
    // later. The two are thus never mixed in one frame.
    EXPECT_TRUE(Input::Touches()[0].IsOver());
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, ARightDragMovesTwoFingersAlike)
{
    Input::Inject::BeginTwoFingerSwipe({100, 100});
    Input::BeginFrame();
    Input::Inject::Move({100, 130});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    for (const Touch& touch : Input::Touches())
        EXPECT_EQ(touch.delta, Vector2(0, 30));

    Input::Inject::EndTwoFingerSwipe();
    Input::BeginFrame();
    // The swipe's touches need a second frame to disappear after the one that ends them.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TextAndKeysKeepTheirOrder)
{
    Input::Inject::Compose("あ");
    Input::Inject::Text("亜");
    Input::Inject::KeyPress(Key::Backspace);

    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "亜");
    EXPECT_EQ(Input::Composition(), "");
    // The key waits for the next frame. Were it delivered with the text, a reader could not tell
    // which came first.
    EXPECT_TRUE(Input::Keys().empty());

    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::Keys().size(), 1u);
}

} // namespace
} // namespace Engine
