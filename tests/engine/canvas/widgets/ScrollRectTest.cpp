/*
 * Tests scrolling by drag, by wheel and by scroll bar on one view that the fixture builds. The
 * content can travel 2000 - 400 = 1600, and the bar and the normalized position both run from 1 at
 * the top down to 0. Gliding and springing back take time, so the tests step many frames before
 * they check the resting place.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/canvas/Mask.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/device/Input.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

// A view 400 high over a content 2000 high, with a scroll bar on its right.
class ScrollRectTest : public PointerTest {
protected:
    ScrollRectTest()
    {
        const auto frame = AddImage(screen, "Scroll View", {0, 100, 300, 400});
        const auto viewport = AddRect(frame, "Viewport", {0, 0, 300, 400});
        viewport->GetGameObject()->AddComponent<RectMask>();
        content = AddRect(viewport, "Content", {0, 0, 300, 0});
        content->SetPivot({0.5f, 1});
        content->PlaceFromTopLeft(AxisY, 0, 2000);

        const auto track = AddImage(frame, "Scrollbar Vertical", {300, 0, 20, 400});
        AddImage(track, "Handle", {})->FillParent();
        bar = track->GetGameObject()->AddComponent<Scrollbar>();
        bar->SetDirection(Direction::Up);
        view = frame->GetGameObject()->AddComponent<ScrollRect>();
        Step();
    }

    // The content hangs from its top edge, so this is 0 at the top and grows as the view scrolls
    // down.
    float Scrolled() const { return content->AnchoredPosition().y; }

    Ref<RectTransform> content;
    Ref<Scrollbar> bar;
    Ref<ScrollRect> view;
};

TEST_F(ScrollRectTest, ADragFromAButtonScrollsWithoutAClickAndGlidesToRest)
{
    int clicks = 0;
    const auto button = AddImage(content, "Row", {0, 1600, 300, 100})->GetGameObject()->AddComponent<Button>();
    button->clicked.Subscribe([&] { ++clicks; });
    // The row lies from 100 to 200 on the screen. This tap proves that the button can be clicked,
    // so the count of 1 at the end means that the drag added none.
    Tap({100, 150});

    Drag({100, 150}, {100, 350});
    EXPECT_NEAR(Scrolled(), 180, 0.01f);
    Release();
    Step(240);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(clicks, 1);

    view->valueChanged.Subscribe([](Vector2) { ADD_FAILURE() << "still moving"; });
    Step(5);
}

TEST_F(ScrollRectTest, APullBeyondTheEndResistsAndSpringsExactlyBack)
{
    Drag({100, 450}, {100, 150});
    EXPECT_GT(view->VerticalNormalizedPosition(), 1);
    // The pointer went down by 300, but the content must follow by less than half of that.
    EXPECT_GT(Scrolled(), -150);
    Release();
    Step(60);
    // Compared exactly, as the spring must end on the limit and not merely near it.
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    EXPECT_EQ(view->Velocity(), Vector2());

    view->SetMovement(ScrollRect::Movement::Clamped);
    Drag({100, 450}, {100, 150});
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, TheBarAndTheWheelMoveTheViewAndTheBarFollowsIt)
{
    EXPECT_FLOAT_EQ(bar->HandleSize(), 0.2f);
    Drag({310, 480}, {310, 320});
    Release();
    // The handle is 0.2 * 400 = 80 high and has 320 to travel, so 160 down is half of the 1600.
    EXPECT_NEAR(Scrolled(), 800, 0.1f);

    Input::Inject::Wheel(-2);
    Step(5);
    EXPECT_NEAR(Scrolled(), 960, 0.1f);
    // 1 - 960 / 1600 = 0.4.
    EXPECT_NEAR(bar->Value(), 0.4f, 0.001f);

    // Content shorter than the view has nothing to scroll, so it returns to the top and the bar
    // goes away.
    content->SetSize(AxisY, 100);
    Step(60);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
    EXPECT_FALSE(bar->IsActiveAndEnabled());
}

} // namespace
} // namespace Engine::Testing
