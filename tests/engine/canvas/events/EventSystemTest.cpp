/*
 * Drives simulated presses, drags and wheel turns through the event system and checks which object
 * hears what, in which order. The fixture's box writes each event it hears into one string, so a
 * test compares a whole gesture at once. Other tests ask directly what lies under a point and
 * whether it would take a press, or listen to the reports on untaken and long presses.
 */
#include "engine/canvas/events/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/device/Input.h"
#include "engine/scene/Frame.h"
#include "tests/support/PointerTest.h"

#include <fmt/format.h>

namespace Engine::Testing {
namespace {

// The box covers 100 to 200 on both axes, so the first point is its centre and the second lies
// well to its right.
constexpr Vector2 Inside{150, 150};
constexpr Vector2 Outside{400, 150};

class EventSystemTest : public PointerTest {
protected:
    EventSystemTest()
    {
        AddImage(box, "Face", {0, 0, 100, 100});
        int kind = 0;
        // The names must stand in the order of EventTrigger::Kind from 0, because the counter is
        // cast straight to it; a name out of place would record the wrong event.
        for (const char* name : {"down", "up", "click", "enter", "exit", "begin", "drag", "end"})
            trigger->On(EventTrigger::Kind(kind++)).Subscribe([this, name](auto&) {
                heard += name + std::string(" ");
            });
    }

    Ref<RectTransform> box = AddRect(screen, "Box", {100, 100, 100, 100});
    // Initialised from box, so it must stay declared after it; both exist before the constructor's
    // body runs.
    Ref<EventTrigger> trigger = box->GetGameObject()->AddComponent<EventTrigger>();
    std::string heard;
};

TEST_F(EventSystemTest, ASlightlyShakyTapIsNoDrag)
{
    // Four units on each axis stay below the distance that starts a drag, while the 20 used
    // further down passes it. The click therefore still comes.
    Drag(Inside, Inside + 4.0f, 2);
    Release();
    EXPECT_EQ(heard, "enter down up click exit ");
}

TEST_F(EventSystemTest, ADragThatLeavesGetsUpBeforeItsEndAndNoClick)
{
    Drag(Inside, Outside, 1);
    Release();
    // The box goes on hearing the drag after the pointer has left it.
    EXPECT_EQ(heard, "enter down exit begin drag up end ");
}

TEST_F(EventSystemTest, SwitchingOffCancelsTheTouch)
{
    Drag(Inside, Inside + 20.0f, 1);
    eventSystem->SetEnabled(false);
    Step();
    EXPECT_FALSE(EventSystem::WouldTakePress(*box->GetGameObject()));
    eventSystem->SetEnabled(true);
    Release();
    // Exit, up and end are each heard once and no click follows, so the later Release adds nothing
    // to a touch already cancelled.
    EXPECT_EQ(heard, "enter down begin drag exit up end ");
}

TEST_F(EventSystemTest, AHandlerMayDestroyItsOwnObject)
{
    // The object goes while its own event is being handed out. The click and exit that end an
    // ordinary tap must then be dropped, not sent to a destroyed object.
    trigger->On(EventTrigger::Kind::PointerUp).Subscribe([this](auto&) { box->GetGameObject()->DestroyNow(); });
    Tap(Inside);
    EXPECT_EQ(heard, "enter down up ");
}

TEST_F(EventSystemTest, AGraphicThatIsNoTargetLetsThePointerThrough)
{
    // Added after the box and covering it, the veil would otherwise be hit first.
    AddImage(screen, "Veil", {0, 0, 500, 500})->GetComponent<Graphic>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::HitAt(Inside)->Name(), "Face");
}

TEST_F(EventSystemTest, TheFrontCanvasIsHitUnlessItsRaycasterIsOff)
{
    const auto front = AddCanvas(10);
    const auto button = AddImage(front, "Cover", {0, 0, 500, 500})->GetGameObject()->AddComponent<Button>();
    EXPECT_EQ(EventSystem::RaycastAll(Inside).size(), 2u);
    EXPECT_EQ(EventSystem::HitAt(Inside), button->GetGameObject());
    EXPECT_TRUE(EventSystem::WouldTakePress(*button->GetGameObject()));
    // A button that is not interactable refuses the press but is still hit; only switching the
    // raycaster off uncovers the face behind it.
    button->SetInteractable(false);
    EXPECT_FALSE(EventSystem::WouldTakePress(*button->GetGameObject()));

    front->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::HitAt(Inside)->Name(), "Face");
}

// A scene that a load brings in before the frame's events, and that its loader hides later in the frame, was never on
// the screen: a tap aimed at what was there goes to it.
TEST_F(EventSystemTest, ACanvasLoadedInTheFrameOfAPressLetsItThrough)
{
    Ref<GameObject> window;
    // Post only queues the load. The window stays empty until the frame that Press runs, so its
    // parent can be reached only after that.
    Frame::Post([&window] { window = AddImage(AddCanvas(10), "Window", {0, 0, 500, 500})->GetGameObject(); });
    Press(Inside);
    window->Parent()->SetActive(false);
    Release();
    EXPECT_EQ(heard, "enter down up click exit ");
}

TEST_F(EventSystemTest, TheWheelsStandInFingersPressNothing)
{
    Input::Inject::Move(Inside);
    Input::Inject::Wheel(1);
    Step(10);
    EXPECT_EQ(heard, "");
}

// What nothing takes is told, with what was hit and which control let it go; what a control takes is not.
TEST_F(EventSystemTest, APressThatNoControlTakesIsReported)
{
    std::vector<std::string> told;
    EventSystem::SetUntakenPressWatcher([&told](const UntakenPress& press) {
        told.push_back(
            fmt::format("{} {}", press.hit ? press.hit->Name() : "-", press.target ? press.target->Name() : "-"));
    });
    const Ref<Button> button = AddImage(screen, "Shut", {300, 100, 100, 100})->GetGameObject()->AddComponent<Button>();
    button->SetInteractable(false);

    // The first tap is taken by the box and not told. The others land at 600, where nothing is, at
    // 350 on the shut button, and on the box while the system is off, which reports no hit at all.
    Tap(Inside);
    Tap(Outside + Vector2(200, 0));
    Tap(Outside - Vector2(50, 0));
    eventSystem->SetEnabled(false);
    Tap(Inside);
    // The watcher holds a reference to the local list, so it must be removed before the test
    // returns.
    EventSystem::SetUntakenPressWatcher(nullptr);

    EXPECT_EQ(told, (std::vector<std::string>{"- -", "Shut Shut", "- -"}));
}

// A press held long, as one whose release the window never told of is, says how long and on what as it ends.
TEST_F(EventSystemTest, APressHeldLongIsLoggedAsItEnds)
{
    Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    Tap(Inside);
    Press(Inside);
    StepSeconds(6);
    // Let go away from where it began, so that the two places in the log differ.
    MoveTo(Outside);
    Release();
    Log::SetEnabled(false);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, testing::ContainsRegex("A press held 6\\.[0-9] s ended at 400 150; it began at 150 150 on .*Box"));
    // Searching on from one past the first match finds a second entry if there is one. The check
    // above has to establish that a first exists, since this one also passes on an empty log.
    EXPECT_EQ(log.find("A press held", log.find("A press held") + 1), std::string::npos)
        << "the quick tap is not logged";
}

} // namespace
} // namespace Engine::Testing
