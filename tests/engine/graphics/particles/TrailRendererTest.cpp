/*
 * Moves an object frame by frame and checks where its trail shows, how it runs out with time, and
 * what clearing it or turning off its emission does. Each test sweeps the tip along the middle row
 * first or after setting the trail up, then reads pixels around the centre at (160, 90).
 */
#include "engine/graphics/particles/TrailRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"

namespace Engine::Testing {
namespace {

// An orthographic camera that sees one unit as one pixel, and a blade tip that leaves a red trail.
class TrailRendererTest : public CanvasTest {
protected:
    TrailRendererTest()
    {
        const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -100});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(ScreenHeight / 2.0f);
        trail->SetTime(1);
        trail->SetWidths(10, 10);
        trail->SetColors({Red});
    }

    // Sweeps the tip from the left to the right of the middle row in ten frames.
    void Sweep()
    {
        for (int step = 0; step <= 10; ++step) {
            // The tip needs a step at each place for the trail to take up the path between.
            tip->GetTransform()->SetPosition({-100 + 20 * step, 0, 0});
            Step();
        }
    }

    Ref<GameObject> tip = GameObject::Create("Tip");
    Ref<TrailRenderer> trail = tip->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, TheTrailFollowsThePathAndFadesFromTheTail)
{
    Sweep();
    Draw();
    EXPECT_TRUE(Shows(160 - 60, 90, Red));
    EXPECT_TRUE(Shows(160 + 60, 90, Red));
    EXPECT_TRUE(Shows(160, 90 + 8, Color::Black()));

    // A point lasts one second. Those laid early, near -60, have passed it by now, while those
    // near the end at +90 go only in the 0.5 seconds after, at 1.3 or more.
    StepSeconds(0.8);
    Draw();
    EXPECT_TRUE(Shows(160 - 60, 90, Color::Black()));
    EXPECT_TRUE(Shows(160 + 90, 90, Red));
    StepSeconds(0.5);
    Draw();
    EXPECT_TRUE(Shows(160 + 90, 90, Color::Black()));
}

TEST_F(TrailRendererTest, AClearedTrailStartsAgainFromWhereItsObjectIs)
{
    Sweep();
    trail->SetEnabled(false);
    tip->GetTransform()->SetPosition({-100, 50, 0});
    Step();
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Black()));

    trail->SetEnabled(true);
    // Were the old points kept, a stretch from the sweep's end at (100, 0) to (-100, 50) would
    // cross (0, 25), which has to be black below.
    trail->Clear();
    // This step starts the new trail at -100, so that -80 lies on it after the move to -60.
    Step();
    tip->GetTransform()->SetPosition({-60, 50, 0});
    Step();
    Draw();
    EXPECT_TRUE(Shows(160 - 80, 90 + 50, Red));
    EXPECT_TRUE(Shows(160, 90 + 25, Color::Black()));
}

TEST_F(TrailRendererTest, ATrailThatIsNotEmittingOnlyShrinks)
{
    trail->SetEmitting(false);
    Sweep();
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Black()));
    trail->SetEmitting(true);
    Sweep();
    Draw();
    EXPECT_TRUE(Shows(160, 90, Red));
}

} // namespace
} // namespace Engine::Testing
