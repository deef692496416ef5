#include "engine/canvas/layout/CanvasCover.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/device/Screen.h"
#include "tests/support/PointerTest.h"

namespace Engine::Testing {
namespace {

using CanvasCoverTest = PointerTest;

// A background laid out for 16:9 grows with a screen of another shape until it covers it, about its pivot, and comes
// back to its own size on a screen that it covers already; one that someone resizes keeps that as its own size.
TEST_F(CanvasCoverTest, ABackgroundGrowsToCoverAWiderScreenAboutItsPivot)
{
    CanvasScaler::SetScreenFrame({});
    const Vector2 middle(0.5f);
    const Ref<RectTransform> square = AddRect(screen, "Square", {});
    square->SetAnchors(middle, middle);
    square->SetAnchoredPosition({});
    square->SetSizeDelta({1280, 1280});
    square->GetGameObject()->AddComponent<CanvasCover>();
    const Ref<RectTransform> art = AddRect(screen, "Art", {});
    art->SetAnchors(middle, middle);
    art->SetPivot({0.5f, 1});
    art->SetAnchoredPosition({0, 360});
    art->SetSizeDelta({1280, 720});
    art->GetGameObject()->AddComponent<CanvasCover>();

    const struct {
        glm::ivec2 screenSize;
        Vector2 square;
        Vector2 art;
    } cases[] = {
        {{2560, 1080}, {1706.67f, 1706.67f}, {1706.67f, 960}},
        {{1024, 768}, {1280, 1280}, {1706.67f, 960}},
        {{1280, 720}, {1280, 1280}, {1280, 720}},
    };
    for (const auto& [screenSize, squareSize, artSize] : cases) {
        Screen::SetResolution(screenSize.x, screenSize.y, false);
        Step();
        const std::string shape = std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y);
        EXPECT_NEAR(square->Size().x, squareSize.x, 0.01f) << shape;
        EXPECT_NEAR(square->Size().y, squareSize.y, 0.01f) << shape;
        EXPECT_NEAR(art->Size().x, artSize.x, 0.01f) << shape;
        EXPECT_NEAR(art->Size().y, artSize.y, 0.01f) << shape;
        // The art's top edge stays at the top of the 16:9 band, where the warden's head is.
        EXPECT_NEAR(art->GetRect().Max().y + art->LocalPosition().y, 360, 0.01f) << shape;
    }

    square->SetSizeDelta({2000, 2000});
    Step();
    EXPECT_EQ(square->Size(), Vector2(2000, 2000));
}

} // namespace
} // namespace Engine::Testing
