/*
 * Checks where the dress-up camera stands, how far gestures may move it, and which touches turn
 * the character or count as a tap on her. The fixture builds a stage with a capsule for her body
 * and puts the camera at its start values; the tests then call the control directly or send
 * fingers through the input. Positions follow in the next frame, hence the steps before they are
 * read.
 */
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/ui/toolkit/gestures/MultiTap.h"
#include "game/ui/toolkit/layout/Resolution.h"
#include "tests/support/PointerTest.h"

namespace VQX::Menu {
namespace {

constexpr float Near = 1e-3f;

// The dress-up stage as its scene lays it out: a camera, and a character standing on the turned root.
class KigaeCameraTest : public Engine::Testing::PointerTest {
protected:
    KigaeCameraTest()
    {
        // The gesture with two fingers needs this.
        Input::SetMultiTouchEnabled(true);
        const Ref<GameObject> stage = GameObject::Create("KigaeModelCtrl");
        GameObject::Create("Camera", stage)->AddComponent<Camera>();
        root = GameObject::Create("ObjRoot", stage)->GetTransform();
        const Ref<CapsuleCollider> body =
            GameObject::Create("Body", root->GetGameObject())->AddComponent<CapsuleCollider>();
        // The capsule stands upright from 0 to 1.6 above the root, so a tap at the middle of the
        // screen meets it.
        body->SetCenter({0, 0.8f, 0});
        body->SetRadius(0.3f);
        body->SetHeight(1.6f);
        body->SetDirection(1);
        stage->AddComponent<MultiTap>();
        ctrl = stage->AddComponent<KigaeCameraCtrl>();
        ctrl->isInputSimple = false;
        // The callback holds its own share of the counter, so it stays valid even if the control
        // outlives the test's members.
        ctrl->onModel = [count = tapCount] { ++*count; };
        Step();
        InitModelPosition();
    }

    // The order matters: the move's range depends on the field of view.
    void InitModelPosition()
    {
        ctrl->SetCameraZoom(KigaeCameraCtrl::init_fieldView);
        ctrl->SetCameraMove(KigaeCameraCtrl::init_pos);
        ctrl->SetCameraRot(KigaeCameraCtrl::init_rot);
        ctrl->SetTargetRot(0);
        Step();
    }

    // Measured from the root, so the place of the stage does not matter.
    Vector3 CameraOffset() const { return ctrl->UseCamera()->GetTransform()->Position() - root->Position(); }

    Ref<Transform> root;
    Ref<KigaeCameraCtrl> ctrl;
    std::shared_ptr<int> tapCount = std::make_shared<int>(0);
};

TEST_F(KigaeCameraTest, StartsOnTheOrbitAboveTheTargetsFront)
{
    const Vector3 offset = CameraOffset();
    EXPECT_NEAR(offset.x, 0, Near);
    // The camera orbits a point 0.82 above the root at distance 3.8, tilted by 6 degrees: 3.8 *
    // sin 6° = 0.397 up and 3.8 * cos 6° = 3.779 forward.
    EXPECT_NEAR(offset.y, 0.82f + 0.397f, Near);
    EXPECT_NEAR(offset.z, 3.779f, Near);
    EXPECT_NEAR(ctrl->CamPosPar().y, 0.5505f, Near);
    EXPECT_FLOAT_EQ(ctrl->UseCamera()->FieldOfView(), 30);
    EXPECT_FLOAT_EQ(ctrl->UseCamera()->NearClip(), 0.1f);
}

// A screen narrower than 16:9 pulls the camera back along its view.
TEST_F(KigaeCameraTest, AFourThreeScreenStartsFurtherBack)
{
    Screen::SetResolution(1024, 768, false);
    GameManager::SetupResolution();
    const Ref<GameObject> stage = ctrl->GetGameObject();
    // The old control goes at once and a new one takes its place, so that it starts under the new
    // resolution. The start values must then be set again.
    ctrl->DestroyComponentNow();
    ctrl = stage->AddComponent<KigaeCameraCtrl>();
    ctrl->isInputSimple = false;
    Step();
    InitModelPosition();
    const Vector3 offset = CameraOffset();
    EXPECT_NEAR(offset.x, 0, Near);
    // The tilt is still 6 degrees, but the distance has grown from 3.8 to 5.0.
    EXPECT_NEAR(offset.y, 1.343f, Near);
    EXPECT_NEAR(offset.z, 4.973f, Near);
    EXPECT_FLOAT_EQ(ctrl->UseCamera()->FieldOfView(), 30);
}

TEST_F(KigaeCameraTest, TurningUprightKeepsTheFractionsNotTheHeight)
{
    ctrl->IsScreenChange(true);
    Step();
    // The fraction 0.5505 is kept and applied to the upright range, which begins at 0.28 and spans
    // 2.0733. That gives about 1.421, where the start had 0.82.
    EXPECT_NEAR(ctrl->PosXY().y, 0.28f + 0.5505f * 2.0733f, Near);
}

TEST_F(KigaeCameraTest, GesturesStayInsideTheirBounds)
{
    ctrl->CameraZoom(100);
    EXPECT_FLOAT_EQ(ctrl->fieldView, 32);
    ctrl->CameraZoom(-100);
    EXPECT_FLOAT_EQ(ctrl->fieldView, 2);
    // The sign is reversed: a large negative turn ends at the upper bound 30, a large positive one
    // at -5. The vertical move below is reversed as well.
    ctrl->CameraRot(-1000);
    EXPECT_FLOAT_EQ(ctrl->Rot(), 30);
    ctrl->CameraRot(1000);
    EXPECT_FLOAT_EQ(ctrl->Rot(), -5);
    ctrl->CameraMove({1e6f, -1e6f, 0});
    EXPECT_EQ(ctrl->CamPosPar(), Vector2(1, 1));
    ctrl->CameraMove({-1e6f, 1e6f, 0});
    EXPECT_EQ(ctrl->CamPosPar(), Vector2(-1, 0));
    // Zoomed in, the view slides a little sideways, from the feet.
    ctrl->CameraZoom(-100);
    Step();
    EXPECT_NEAR(ctrl->PosXY().x, -0.2f, Near);
    EXPECT_NEAR(ctrl->PosXY().y, 0, Near);
}

TEST_F(KigaeCameraTest, SpreadingTwoFingersNarrowsTheView)
{
    Input::Inject::Press({500, 300}, 1);
    Input::Inject::Press({600, 300}, 2);
    Step(3);
    Input::Inject::Move({435, 300}, 1);
    Input::Inject::Move({665, 300}, 2);
    Step(2);
    // The fingers go from 100 to 230 pixels apart. These 130 pixels narrow the view by 13 degrees,
    // from 30 to 17.
    EXPECT_NEAR(ctrl->fieldView, 17, Near);
    EXPECT_NEAR(ctrl->PosXY().y, 0.848f, Near);
}

TEST_F(KigaeCameraTest, AOneFingerSwipeBesideTheCharacterTurnsHer)
{
    Drag({100, 100}, {200, 100});
    // Swiping right turns her by -20 degrees, which reads as 340. The finger is still down here;
    // lifting it must not count as a tap.
    EXPECT_NEAR(root->EulerAngles().y, 340, Near);
    Release();
    EXPECT_EQ(*tapCount, 0);
}

TEST_F(KigaeCameraTest, ATapOnTheCharacterGoesToTheScreenOnce)
{
    Tap({640, 360});
    Step(2);
    EXPECT_EQ(*tapCount, 1);

    // Moved beyond the slop, the press is a swipe.
    Press({640, 360});
    // Four pixels are already beyond the slop.
    MoveTo({644, 360});
    Release();
    Step(2);
    EXPECT_EQ(*tapCount, 1);
}

TEST_F(KigaeCameraTest, AFingerThatComesDownOnAButtonTurnsNothing)
{
    // The button covers the whole path of the drag, which would otherwise turn her as in the swipe
    // test.
    AddImage(screen, "Button", {0, 0, 300, 300});
    Drag({100, 100}, {200, 100});
    Release();
    Step();
    EXPECT_NEAR(root->EulerAngles().y, 0, Near);
}

} // namespace
} // namespace VQX::Menu
