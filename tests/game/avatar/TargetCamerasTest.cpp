/*
 * Steps an engine scene frame by frame and checks the cameras that draw for a picture or for
 * another effect. A controller is added to an object, its fields are set, and the next steps make
 * its textures and helper cameras, so the checks come after a step. The tests then follow the
 * results through the raw image, the camera's matrices, the transforms and the global time scale.
 */
#include "game/avatar/TargetCameras.h"
#include "engine/canvas/RawImage.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "tests/support/CanvasTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

class TargetCamerasTest : public Engine::Testing::CanvasTest {
protected:
    Ref<RawImage> MenuImage() { return Add<RawImage>(canvas, {10, 10, 640, 360}); }
};

TEST_F(TargetCamerasTest, ACameraIntoARawImageDrawsAtHalfItsSize)
{
    const Ref<RawImage> image = MenuImage();
    const Ref<GameObject> object = GameObject::Create("MenuCamera");
    const Ref<TargetRendererCameraCtrl> ctrl = object->AddComponent<TargetRendererCameraCtrl>();
    ctrl->rawImage = image;
    // The image is handed over after the component was added, so the texture can be sized only
    // from here on: 640x360 halved is 320x180.
    Step();
    ASSERT_TRUE(ctrl->RenderColorTex());
    EXPECT_EQ(ctrl->RenderColorTex()->Width(), 320);
    EXPECT_EQ(ctrl->RenderColorTex()->Height(), 180);
    EXPECT_EQ(image->GetTexture(), ctrl->RenderColorTex());
    EXPECT_EQ(ctrl->cam->TargetTexture(), ctrl->RenderColorTex());
}

TEST_F(TargetCamerasTest, ADepthCameraIntoARawImageFillsItAndFiftyOpensLeaveNothingBehind)
{
    const Ref<RawImage> image = MenuImage();
    // Counted once the canvas and its image exist, so that only what an opening leaves at the
    // scene's root can change the figure.
    const std::size_t before = Scenes::Active()->Roots().size();
    for (int open = 0; open < 50; ++open) {
        const Ref<GameObject> object = GameObject::Create("CharaCamera");
        const Ref<TargetRendererDepthCameraCtrl> ctrl = object->AddComponent<TargetRendererDepthCameraCtrl>();
        ctrl->rawImage = image;
        ctrl->replacementShader = "depth";
        ctrl->material = image->GetMaterial();
        Step(2);
        ASSERT_TRUE(ctrl->RenderColorTex());
        EXPECT_EQ(ctrl->RenderColorTex()->Width(), 640);
        EXPECT_EQ(ctrl->RenderDepthTex()->Name(), "depth_tex");
        EXPECT_EQ(image->GetTexture(), ctrl->RenderColorTex());
        ASSERT_TRUE(ctrl->depthCam);
        EXPECT_TRUE(ctrl->depthCam->IsEnabled());
        EXPECT_EQ(ctrl->depthCam->BackgroundColor(), Color(1, 0, 0, 1));
        object->Destroy();
        // The image has to let go of the destroyed controller's texture within this step, since
        // the next round uses the same image again.
        Step();
        EXPECT_FALSE(image->GetTexture());
    }
    EXPECT_EQ(Scenes::Active()->Roots().size(), before);
}

TEST_F(TargetCamerasTest, ACameraThatCullsNothingNearSeesBehindItselfUntilItIsSwitchedOff)
{
    const Ref<GameObject> object = GameObject::Create("WideCamera");
    object->GetTransform()->SetPosition({0, 1, 5});
    const Ref<Camera> camera = object->AddComponent<Camera>();
    const Ref<NotCullingCamera> wide = object->AddComponent<NotCullingCamera>();
    Step();
    // A point is in view when x, y and z lie between -w and w in clip space. Behind an ordinary
    // perspective camera w is negative, so nothing there passes. The matrix is read anew at each
    // call, so the same check serves after the component is switched off.
    const auto inside = [&camera](Vector3 point) {
        const Vector4 clip = camera->CullingMatrix() * Vector4(point, 1);
        return std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && clip.z >= -clip.w && clip.z <= clip.w;
    };
    // The camera stands at z = 5 without a rotation: the first point is 105 units behind it, the
    // second 300 units to its side at no depth at all.
    EXPECT_TRUE(inside({0, 1, -100}));
    EXPECT_TRUE(inside({300, 1, 5}));
    wide->SetEnabled(false);
    EXPECT_FALSE(inside({0, 1, -100}));
    EXPECT_EQ(camera->CullingMatrix(), camera->WorldToClip());
}

TEST_F(TargetCamerasTest, TheLeaguesCameraFramesItsTargetAndADepthCameraFollowsItsParent)
{
    const Ref<GameObject> object = GameObject::Create("LeagueCamera");
    object->GetTransform()->SetPosition({3, 3, 3});
    object->AddComponent<Camera>();
    const Ref<DepthRendererPvE> framing = object->AddComponent<DepthRendererPvE>();
    StepSeconds(0.1);
    // Without a target the camera stays where it was put, though its field of view is already set
    // and its depth camera made.
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(3, 3, 3));
    EXPECT_EQ(object->GetComponent<Camera>()->FieldOfView(), 40);
    ASSERT_TRUE(framing->depthCamera);
    EXPECT_EQ(framing->depthCamera->GetGameObject()->Name(), "Chara Depth Camera");

    framing->TargetGO = GameObject::Create("j_neck");
    framing->TargetGO->GetTransform()->SetPosition({0, 1.3f, 0});
    StepSeconds(0.1);
    // The place is the target's plus (0, 0.1, 1.3): from a neck at height 1.3 the camera comes to
    // height 1.4 and 1.3 in front, within a single step.
    EXPECT_NEAR(glm::length(object->GetTransform()->Position() - Vector3(0, 1.4f, 1.3f)), 0, 1e-5f);

    const Ref<GameObject> follower = GameObject::Create("Follower");
    follower->AddComponent<Camera>();
    const Ref<DepthCamera> depth = follower->AddComponent<DepthCamera>();
    depth->SetParentCamera(object->GetComponent<Camera>());
    Step();
    ASSERT_TRUE(depth->DepthTex());
    EXPECT_EQ(depth->DepthTex()->Width(), Screen::Width());
    EXPECT_NEAR(glm::length(follower->GetTransform()->Position() - object->GetTransform()->Position()), 0, 1e-5f);
}

TEST_F(TargetCamerasTest, AChromaKeyMakesItsDepthCameraAndItsSettingsCanStopTime)
{
    const Ref<GameObject> object = GameObject::Create("KeyedCamera");
    // The mask is set before the effect is added, because the depth camera made for the effect is
    // expected to carry the same one.
    object->AddComponent<Camera>()->SetCullingMask(769);
    const Ref<ChromaKeyEffect> key = object->AddComponent<ChromaKeyEffect>();
    Step();
    ASSERT_TRUE(key->depthCam);
    EXPECT_EQ(key->depthCam->GetClearMode(), ClearMode::Depth);
    EXPECT_EQ(key->depthCam->CullingMask(), 769);
    ASSERT_TRUE(key->depthCamera);
    EXPECT_TRUE(key->depthCamera->DepthTex());
    key->_timeStop = true;
    key->ApplySettings();
    EXPECT_EQ(Time::Scale(), 0);
    // The time scale is global, so the second half also brings it back to 1 after the stop.
    key->_timeStop = false;
    key->ApplySettings();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace VQX::Testing
