/*
 * Hides the pose screen's interface and checks by touch what brings it back: a drag must leave it
 * hidden, a tap must show it. Each press and move is followed by a step, so that the screen meets
 * them in separate frames.
 */
#include "engine/scene/GameObject.h"
#include "game/menus/pose/MenuKigaePose.h"
#include "tests/support/PointerTest.h"

namespace VQX::Testing {
namespace {

// The screen's object with its interface root and nothing else: enough for the hidden interface's watch.
class PoseHiddenUiTest : public Engine::Testing::PointerTest {
protected:
    PoseHiddenUiTest()
    {
        GameObject::Create("Asset", top);
        screen = top->AddComponent<Menu::MenuKigaePose>();
        Step();
        screen->SetHideUI(true);
        Step();
    }

    Ref<GameObject> top = GameObject::Create("Canvas_KigaePose");
    Ref<Menu::MenuKigaePose> screen;
};

TEST_F(PoseHiddenUiTest, ADragOfElevenPixelsLeavesItHiddenAndATapShowsIt)
{
    EXPECT_FALSE(top->Find("Asset")->IsActiveSelf());
    Press({400, 300});
    Step();
    MoveTo({411, 300});
    Step();
    Release();
    Step(3);
    EXPECT_TRUE(screen->HideUIFlg());

    // Ten pixels of travel still count as a tap where eleven did not, so the limit itself belongs
    // to the tap.
    Press({400, 300});
    Step();
    MoveTo({410, 300});
    Step();
    Release();
    Step(3);
    EXPECT_FALSE(screen->HideUIFlg());
    EXPECT_TRUE(top->Find("Asset")->IsActiveSelf());
}

} // namespace
} // namespace VQX::Testing
