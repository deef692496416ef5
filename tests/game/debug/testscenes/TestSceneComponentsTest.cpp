/*
 * Drives the scene's debug components by hand and checks the numbers they expose. Each test builds
 * its own game objects, attaches the component, feeds it through direct calls or through Step, and
 * then reads its public fields. Touch and panel input is passed straight to Follow and DrawPanel,
 * so neither needs a real device or a drawn frame.
 */
#include "engine/animation/Animator.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/particles/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/debug/DebugGui.h"
#include "game/debug/testscenes/KigaeTest.h"
#include "game/debug/testscenes/TestComponents.h"
#include "tests/support/DeveloperBuild.h"
#include "tests/support/EngineTest.h"

namespace VQX::Testing {
namespace {

using KigaeTest::MultiTapTest;

class TestSceneComponentsTest : public Engine::Testing::EngineTest {};

TEST_F(TestSceneComponentsTest, IKTestShowsWholeFramesAndStartsAgainAfterThreeSeconds)
{
    const Ref<Dbg::IKTest> steps = GameObject::Create("Warden")->AddComponent<Dbg::IKTest>();
    std::vector<int> shown;
    // Thirty frames make a second and fractions are cut off, not rounded: 0.25 * 30 = 7.5 gives 7,
    // and 0.049 * 30 = 1.47 gives 1. The small value comes last to show that the result depends on
    // the time passed in, not on earlier calls.
    for (const float time : {0.25f, 0.5f, 0.75f, 1.0f, 0.049f})
        shown.push_back(steps->UpdateInFixedTime(time));
    EXPECT_EQ(shown, (std::vector<int>{7, 15, 22, 30, 1}));

    Step();
    const int before = steps->counter;
    // Each turn advances half a second, so seven of them make 3.5 s. That is beyond the
    // three-second loop, and curTime can stay within Loop only by starting again.
    for (int second = 0; second < 7; ++second)
        StepSeconds(0.5);
    EXPECT_GT(steps->counter, before);
    EXPECT_LE(steps->curTime, Dbg::IKTest::Loop);
}

TEST_F(TestSceneComponentsTest, ALiftedFingerCountsForOneFrameAndTheOriginIsNoTap)
{
    const Ref<MultiTapTest> taps = GameObject::Create("Taps")->AddComponent<MultiTapTest>();
    // Switched off, so that the touches come from the hand-made frames below.
    taps->SetEnabled(false);
    const auto frame = [&taps](int id, TouchPhase phase, Vector2 at) {
        const Touch touch{.fingerId = id, .phase = phase, .position = at};
        // The span looks at a local variable, so it is valid only until Follow returns.
        taps->Follow(std::span<const Touch>(&touch, 1));
    };
    frame(1, TouchPhase::Began, {100, 100});
    EXPECT_EQ(taps->GetTapDown(), (Vector3{100, 100, 0}));
    frame(1, TouchPhase::Moved, {130, 90});
    EXPECT_EQ(taps->GetSwipe(), (Vector3{30, -10, 0}));
    // The finger lifts where it last moved to, yet the flick is (30, -10): it is measured from
    // where the touch began, not from the previous frame.
    frame(1, TouchPhase::Ended, {130, 90});
    EXPECT_EQ(taps->GetTapUp(), (Vector3{130, 90, 0}));
    EXPECT_EQ(taps->GetFlick(), (Vector3{30, -10, 0}));
    // The first empty frame drops the lifted finger from the list; after another one no finger id
    // is left, which reads as -1.
    taps->Follow({});
    EXPECT_TRUE(taps->TouchList().empty());
    taps->Follow({});
    EXPECT_EQ(taps->SingleFuncId(), -1);

    // A zero vector is also what GetTapDown gives when nothing was tapped, so a touch at exactly
    // (0, 0) cannot be told from none.
    frame(2, TouchPhase::Began, {0, 0});
    EXPECT_EQ(taps->GetTapDown(), Vector3{0});
}

TEST_F(TestSceneComponentsTest, TheTestCameraOrbitsByDistanceWithoutLimits)
{
    const Ref<GameObject> rig = GameObject::Create("CameraCtrl");
    rig->AddComponent<MultiTapTest>();
    const Ref<Camera> camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 1, 2});
    const Ref<GameObject> character = GameObject::Create("Avatar");
    const Ref<KigaeTest::KigaeCameraCtrlTest> view = rig->AddComponent<KigaeTest::KigaeCameraCtrlTest>();
    view->cam = camera;
    view->target = character->GetTransform();
    Step();
    // From (0, 1, 2) to a character left at the origin the distance is sqrt(0 + 1 + 4), and the
    // camera's height of 1 becomes the view height.
    EXPECT_NEAR(view->zoom, std::sqrt(5.0f), 1e-5f);
    EXPECT_FLOAT_EQ(view->pos_xy.y, 1);

    // At an angle of 90 the whole distance goes into height.
    view->zoom = 3;
    view->rot = 90;
    view->CalCamera();
    // u is 1 at the largest zoom: the view point is the full offset, the camera straight above it.
    EXPECT_NEAR(camera->GetTransform()->Position().y, 3 + 1, 1e-4f);
    // Neither value is clamped. The zoom is added as it is, 3 + 100, while the turn counts a fifth
    // with its sign reversed: 90 + 200 = 290.
    view->CameraZoom(100);
    view->CameraRot(-1000);
    EXPECT_FLOAT_EQ(view->zoom, 103);
    EXPECT_FLOAT_EQ(view->rot, 290);
    // The starting distance comes back although CalCamera has moved the camera since, so it is not
    // measured from where the camera is now.
    view->Reset();
    EXPECT_NEAR(view->zoom, std::sqrt(5.0f), 1e-5f);
    // Doubling applies fully to y and z, but x grows only from 1 to 1.2.
    EXPECT_EQ(KigaeTest::KigaeCameraCtrlTest::ZoomScalePos({1, 2, 3}, 2), (Vector3{1.2f, 4, 6}));
}

// The panel's right column follows the marker; the pause from the panel is undone when the panel goes.
TEST_F(TestSceneComponentsTest, ThePanelShowsTheMarkersButtonsAndItsEndRestartsTime)
{
    const Ref<GameObject> object = GameObject::Create("CameraCtrl");
    const Ref<Dbg::DebugGui> gui = object->AddComponent<Dbg::DebugGui>();
    const Ref<KigaeTest::KigaeMotionTest> motion = object->AddComponent<KigaeTest::KigaeMotionTest>();
    motion->showGUI = true;
    motion->DrawPanel(*gui, 1280, 720);
    EXPECT_EQ(gui->ShownTexts(), (std::vector<std::string>{"Play", "Pause", "Reset", "Box\nHide"}));

    const Ref<KigaeTest::DebugObjectMarker> marker =
        GameObject::Create("Marker")->AddComponent<KigaeTest::DebugObjectMarker>();
    Step();
    motion->objMarker = marker;
    motion->DrawPanel(*gui, 1280, 720);
    EXPECT_EQ(gui->ShownTexts().size(), 8u);
    // An enabled marker adds four texts to the panel's own four; a disabled one adds only two, and
    // its line objects are switched off.
    marker->Enable(false);
    motion->DrawPanel(*gui, 1280, 720);
    EXPECT_EQ(gui->ShownTexts().back(), "Data\nReset");
    EXPECT_EQ(gui->ShownTexts().size(), 6u);
    EXPECT_FALSE(marker->GetGameObject()->Find("LineX")->IsActiveSelf());

    Time::SetScale(1);
    // With showGUI off the same call also clears the texts of the previous drawing.
    motion->showGUI = false;
    motion->DrawPanel(*gui, 1280, 720);
    EXPECT_TRUE(gui->ShownTexts().empty());
    object->Destroy();
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(TestSceneComponentsTest, TheBoneViewDrawsABoneACubeAndThreeAxesPerJoint)
{
    const Ref<GameObject> root = GameObject::Create("Skeleton");
    const Ref<GameObject> hip = GameObject::Create("j_hip", root);
    GameObject::Create("j_spine", hip)->GetTransform()->SetLocalPosition({0, 0.2f, 0});
    const Ref<Dbg::DebugViewBones> bones = root->AddComponent<Dbg::DebugViewBones>();
    // A release draws no skeleton at all: it is a developer's view.
    const auto drawn = [](int lines) { return Engine::Testing::IsDeveloperBuild ? lines : 0; };
    Step();
    // Three objects stand in the hierarchy but only two count as joints. Each has one bone, one
    // cube and three axes, and the cube counts as a single line object; without axes two remain
    // per joint.
    EXPECT_EQ(bones->LineCount(), drawn(2 * 5));
    bones->isDrawAxis = false;
    Step();
    EXPECT_EQ(bones->LineCount(), drawn(2 * 2));
}

} // namespace
} // namespace VQX::Testing
