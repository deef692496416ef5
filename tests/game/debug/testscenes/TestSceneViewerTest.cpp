/*
 * Checks the viewer's camera controls: choosing one active camera, orbiting a target, formatting
 * the read-outs, and cleaning up. The fixture sets the scene up first and the viewer last, and the
 * tests then press the viewer's button handlers directly. Where a result depends on a frame having
 * passed, as after an activation or a destruction, Step comes before the check.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/debug/testscenes/ViewerCameraCtrl.h"
#include "tests/support/PointerTest.h"

namespace VQX::Testing {
namespace {

using Dbg::ViewerCameraCtrl;

// Two cameras and a walking character; the viewer wakes after them, as in its scene.
class TestSceneViewerTest : public Engine::Testing::PointerTest {
protected:
    TestSceneViewerTest()
    {
        first->GetTransform()->SetPosition({0, 0, 5});
        second->GetTransform()->SetPosition({5, 0, 0});
        walker->AddComponent<Animator>();
        // Created in the body and not in a member initializer, because members are initialized
        // before the body runs: the camera positions and the Animator must be in place first.
        viewer = GameObject::Create("Viewer")->AddComponent<ViewerCameraCtrl>();
    }

    Ref<Camera> first = GameObject::Create("First")->AddComponent<Camera>();
    Ref<Camera> second = GameObject::Create("Second")->AddComponent<Camera>();
    Ref<GameObject> walker = GameObject::Create("Walker");
    Ref<ViewerCameraCtrl> viewer;
};

TEST_F(TestSceneViewerTest, ItShowsOneCameraAtATimeAndSwitchesRoundTheList)
{
    EXPECT_EQ(viewer->Cam(), first);
    EXPECT_FALSE(second->GetGameObject()->IsActiveSelf());
    // Switching a camera on from outside does not last: the next frame leaves only the chosen one
    // active.
    second->GetGameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(second->GetGameObject()->IsActiveSelf());
    // Stepping back from the first camera wraps to the last, and stepping forward from the last
    // wraps to the first.
    viewer->OnBtnDecCamera();
    EXPECT_EQ(viewer->Cam(), second);
    viewer->OnBtnIncCamera();
    EXPECT_EQ(viewer->Cam(), first);
}

TEST_F(TestSceneViewerTest, TheOrbitStartsWhereTheCameraStandsWrapsItsAzimuthAndHoldsItsElevation)
{
    viewer->OnBtnSeach();
    // An assertion that ends the test, since all the orbit values below are relative to this
    // target. From (0, 0, 5) both angles are 0 and the distance is 5.
    ASSERT_EQ(viewer->TargetGO(), walker);
    EXPECT_NEAR(viewer->SpinPos().x, 0, 1e-3f);
    EXPECT_NEAR(viewer->SpinPos().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(viewer->SpinDis(), 5);

    // The azimuth passes below 0 and comes back: -2 + 3 must read 1, not 361.
    viewer->SpinRot({-2, 0, 0});
    viewer->SpinRot({3, 0, 0});
    EXPECT_NEAR(viewer->SpinPos().x, 1, 1e-3f);
    // Vertical input is reversed and the elevation stops at 80. A negative zoom moves the camera
    // away, from 5 up to the limit of 10.
    viewer->SpinRot({0, -500, 0});
    EXPECT_FLOAT_EQ(viewer->SpinPos().y, 80);
    viewer->SpinZoom(-20);
    EXPECT_FLOAT_EQ(viewer->SpinDis(), 10);

    // Raised by half its distance: an elevation of asin(0.5).
    viewer->OnBtnSeach();
    // 2.5 up and 4.330127 out keep the distance at 5, so the sine is 2.5 / 5.
    first->GetTransform()->SetPosition({0, 2.5f, 4.330127f});
    viewer->OnBtnSeach();
    EXPECT_NEAR(viewer->SpinPos().y, 30, 1e-2f);
}

TEST_F(TestSceneViewerTest, ReadOutsShowTwoDecimalsTheTargetAndTheSpeed)
{
    // Values are rounded, not cut: 0.126 becomes 0.13. The speed has three decimals, so that 0.05
    // stays exact.
    EXPECT_EQ(ViewerCameraCtrl::FormatPos({1, -2.5f, 0.126f}), "Pos  x:1.00 y:-2.50 z:0.13");
    EXPECT_EQ(ViewerCameraCtrl::FormatRot(NoRotation), "Rot  x:0.00 y:0.00 z:0.00");
    EXPECT_EQ(ViewerCameraCtrl::FormatTarget({}), "Target Object:None");
    EXPECT_EQ(ViewerCameraCtrl::FormatTarget(walker), "Target Object:Walker");
    EXPECT_EQ(ViewerCameraCtrl::FormatSpeed(0.05f), "Speed:0.050");
}

// Faults mended: with every camera gone it steers nothing, and time stopped from its panel starts again when it goes.
TEST_F(TestSceneViewerTest, WithoutCamerasItSteersNothingAndItsEndRestartsTime)
{
    first->GetGameObject()->Destroy();
    second->GetGameObject()->Destroy();
    // The step lets the viewer meet a scene without cameras before its buttons and a drag are
    // tried. An index of -1 stands for no camera.
    Step();
    EXPECT_FALSE(viewer->Cam());
    viewer->OnBtnIncCamera();
    viewer->OnBtnReset();
    Drag({100, 100}, {200, 150});
    Release();
    Step();
    EXPECT_EQ(viewer->CurrentCameraIndex(), -1);

    // A known scale is set first, so that the 1 read at the end is the one the viewer had to
    // restore.
    Time::SetScale(1);
    viewer->OnTglTimeStop(true);
    viewer->GetGameObject()->Destroy();
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace VQX::Testing
