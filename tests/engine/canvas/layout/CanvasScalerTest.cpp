#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Screen.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

using CanvasScalerTest = PointerTest;

// A framed canvas keeps within the frame, in the middle of the screen, so that a button at its foot stays inside; an
// unframed one grows with the screen's shape.
TEST_F(CanvasScalerTest, AFramedCanvasStandsWithinTheFrameInTheMiddle)
{
    const Ref<CanvasScaler> scaler = screen->GetGameObject()->AddComponent<CanvasScaler>();
    const Ref<RectTransform> foot = AddRect(screen, "Foot", {});
    foot->SetAnchors({0, 0}, {1, 0});
    foot->SetOffsets({0, 0}, {0, 40});

    const struct {
        glm::ivec2 screenSize;
        Vector2 frame;
        bool framed;
        Vector2 canvas;
        Rect footOnScreen;
    } cases[] = {
        {{1024, 768}, {0, 720}, true, {1280, 720}, {0, 96, 1024, 32}},
        {{1024, 768}, {0, 720}, false, {1280, 960}, {0, 0, 1024, 32}},
        {{2520, 1080}, {0, 720}, true, {1680, 720}, {0, 0, 2520, 60}},
        {{2520, 1080}, {1280, 720}, true, {1280, 720}, {300, 0, 1920, 60}},
        {{1280, 720}, {1280, 720}, true, {1280, 720}, {0, 0, 1280, 40}},
    };
    for (const auto& [screenSize, frame, framed, canvas, footOnScreen] : cases) {
        Screen::SetResolution(screenSize.x, screenSize.y, false);
        CanvasScaler::SetScreenFrame(frame);
        scaler->SetRule({.framed = framed});
        Step();
        EXPECT_EQ(screen->Size(), canvas) << screenSize.x << "x" << screenSize.y;
        EXPECT_EQ(foot->ScreenBounds(nullptr), footOnScreen) << screenSize.x << "x" << screenSize.y;
    }
}

} // namespace
} // namespace Engine::Testing
