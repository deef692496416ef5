/*
 * Draws a line of three points and reads pixels back around the screen's centre at (160, 90).
 * Moving the object then tells world space from the object's own.
 */
#include "engine/graphics/particles/LineRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/support/CanvasTest.h"

namespace Engine::Testing {
namespace {

// An orthographic camera that sees one unit as one pixel, and a red line through the middle row.
class LineRendererTest : public CanvasTest {
protected:
    LineRendererTest()
    {
        const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -100});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(ScreenHeight / 2.0f);
        line->SetWidths(10, 10);
        line->SetColors(Red, Red);
        line->SetPositions({{-100, 0, 0}, {0, 0, 0}, {0, 40, 0}});
    }

    // Members are made in this order before the constructor's body, which already needs the line.
    Ref<GameObject> object = GameObject::Create("Line");
    Ref<LineRenderer> line = object->AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, TheLineRunsThroughItsPointsInWorldOrItsObjectsSpace)
{
    Draw();
    EXPECT_TRUE(Shows(160 - 50, 90, Red));
    EXPECT_TRUE(Shows(160, 90 + 30, Red));
    EXPECT_TRUE(Shows(160 + 50, 90, Color::Black()));

    object->GetTransform()->SetPosition({100, 0, 0});
    Draw();
    EXPECT_TRUE(Shows(160 - 50, 90, Red));
    // From here the object's x of 100 counts: the level stretch moves from -100..0 to 0..100,
    // pixels 160 to 260, so 210 turns red and 110 black.
    line->SetUseWorldSpace(false);
    Draw();
    EXPECT_TRUE(Shows(160 - 50, 90, Color::Black()));
    EXPECT_TRUE(Shows(160 + 50, 90, Red));
}

TEST_F(LineRendererTest, OnePointDrawsNothing)
{
    line->SetPositions({{0, 0, 0}});
    Draw();
    EXPECT_TRUE(Shows(160, 90, Color::Black()));
}

} // namespace
} // namespace Engine::Testing
