/*
 * Plays pointer input on two buttons side by side and compares the callbacks that follow, in
 * order. Every handler appends a word to `heard`, so one string shows both what fired and what did
 * not. The buttons influence each other: a press on one blocks the other until shortly after the
 * release, which is why many tests step 0.2 seconds between taps.
 */
#include "game/ui/toolkit/buttons/ButtonController.h"

#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/PointerTest.h"

namespace VQX {
namespace {

// Centres of the two buttons: each is 200 by 100, with left edges at 0 and 300, so the second
// centre is 300 + 100 = 400.
constexpr Vector2 OnFirst{100, 50};
constexpr Vector2 OnSecond{400, 50};

class ButtonControllerTest : public Engine::Testing::PointerTest {
protected:
    Ref<ButtonController> AddButton(std::string label, float left)
    {
        const auto button =
            AddRect(screen, label, {left, 0, 200, 100})->GetGameObject()->AddComponent<ButtonController>();
        button->Set("", label, [this](const std::string&, const std::string& name) { heard += "push:" + name + " "; });
        return button;
    }

    ButtonController::DownStartCallback Note(std::string word)
    {
        return [this, word](const std::string&) { heard += word + " "; };
    }

    // Declared before the buttons, since members are initialised in this order and the buttons'
    // handlers write to it.
    std::string heard;
    Ref<ButtonController> first = AddButton("first", 0);
    Ref<ButtonController> second = AddButton("second", 300);
};

TEST_F(ButtonControllerTest, TapClicksBetweenDownAndUpAndThenTellsTheTutorial)
{
    first->SetDownStartCallback(Note("down"));
    first->SetDownEndCallback(Note("up"));
    first->GetGameObject()->AddComponent<AdventureButtonReceiver>()->PushCallBack = [this] { heard += "tutorial "; };
    Tap(OnFirst);
    EXPECT_EQ(heard, "down push:first tutorial up ");
}

TEST_F(ButtonControllerTest, LongPressClicksOnlyWithoutAHoldHandler)
{
    first->SetHoldStartCallback(Note("hold"));
    first->SetHoldEndCallback(Note("let-go"));
    // Both buttons are held for 0.6 seconds. The first has hold handlers and reports only those;
    // the second has none, so its long press still counts as a click.
    for (const Vector2 point : {OnFirst, OnSecond}) {
        Press(point);
        StepSeconds(0.6);
        Release();
        StepSeconds(0.2);
    }
    EXPECT_EQ(heard, "hold let-go push:second ");
}

TEST_F(ButtonControllerTest, NoOtherButtonReactsDuringAPressOrJustAfterIt)
{
    Press(OnFirst);
    EXPECT_FALSE(second->TakesPress());
    Release();
    EXPECT_FALSE(second->TakesPress());
    // This tap comes right after the release and is ignored. The same tap 0.2 seconds later is
    // heard, so "push:second" appears once.
    Tap(OnSecond);
    StepSeconds(0.2);
    Tap(OnSecond);
    EXPECT_EQ(heard, "push:first push:second ");
}

TEST_F(ButtonControllerTest, BusyMenuKeepsPressesAway)
{
    // Set on the class, not on one button, so it holds for both.
    ButtonController::SetBusyTest([] { return true; });
    Tap(OnFirst);
    EXPECT_EQ(heard, "");
}

TEST_F(ButtonControllerTest, SlidingOffCancelsTheClickButSwipes)
{
    first->SetSwipeCallback([this](const std::string&, Vector2 direction, Vector2, Vector2) {
        heard += direction.y > 0.99f ? "swipe" : "?";
    });
    // Ends at y = 250, outside the button's 0 to 100, so the release must not push.
    Drag(OnFirst, OnFirst + Vector2(0, 200));
    Release();
    EXPECT_EQ(heard, "swipe");
}

TEST_F(ButtonControllerTest, LosingInputInMidPressEndsThePress)
{
    first->SetDownEndCallback(Note("up"));
    first->SetHoldStartCallback(Note("hold"));
    // Three ways for a button to lose its input while the pointer is down.
    const std::function<void(bool)> switches[] = {
        [this](bool on) { first->SetEnable(on); },
        [this](bool on) { first->SetVisible(on); },
        [this](bool on) { first->GetGameObject()->SetActive(on); },
    };
    for (const auto& turn : switches) {
        heard.clear();
        Press(OnFirst);
        turn(false);
        Step();
        Release();
        turn(true);
        StepSeconds(1);
        // The press ends exactly once, and the second that passes after the button is back brings
        // no late hold.
        EXPECT_EQ(heard, "up ");
        // An interrupted press must also free the other button, or it would stay blocked for good.
        EXPECT_TRUE(second->TakesPress());
    }
}

TEST_F(ButtonControllerTest, HandlerMayDestroyItsButton)
{
    // Destroys the button at once, while its own click is still being handled. The other button
    // must react afterwards, so the block on presses may not depend on this one surviving.
    first->SetPushCallback([this](const std::string&, const std::string&) { first->GetGameObject()->DestroyNow(); });
    Tap(OnFirst);
    StepSeconds(0.2);
    Tap(OnSecond);
    EXPECT_EQ(heard, "push:second ");
}

TEST_F(ButtonControllerTest, AFailingHandlerStillLetsTheOtherButtonsListen)
{
    first->SetPushCallback([](const std::string&, const std::string&) { throw std::runtime_error("push failed"); });
    {
        // A throw during pointer input is caught and recorded as a fault, here exactly one. A
        // direct CallPushClick lets the exception through to its caller, as checked below.
        const Engine::Testing::ExpectedFaults faults;
        Tap(OnFirst);
        EXPECT_EQ(faults.Messages().size(), 1u);
    }
    StepSeconds(0.2);
    EXPECT_THROW(first->CallPushClick(), std::runtime_error);
    StepSeconds(0.2);
    Tap(OnSecond);
    EXPECT_EQ(heard, "push:second ");
}

} // namespace
} // namespace VQX
