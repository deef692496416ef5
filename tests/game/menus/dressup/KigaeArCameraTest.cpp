/*
 * Checks that the device camera's picture appears, changes shape and mirrors with the camera that
 * is chosen. The fixture builds the stage, the picture and the control; a test then shows or
 * changes the camera and steps a frame before it reads the picture. The devices are two test
 * patterns of different shapes, which makes the expected sizes exact.
 */
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/DeviceCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/dressup/KigaeArCameraControl.h"
#include "tests/support/EngineTest.h"

namespace VQX::Menu {
namespace {

using CameraState = KigaeArCameraControl::CameraState;

// The stage's picture of the device camera, set up for a back-facing camera, and the control beside it.
class KigaeArCameraTest : public Engine::Testing::EngineTest {
protected:
    KigaeArCameraTest()
    {
        const Ref<GameObject> stage = GameObject::Create("KigaeModelCtrl");
        const Ref<GameObject> canvas = GameObject::Create("RotRootBG", stage);
        const Ref<GameObject> column = GameObject::Create("CameraColumn", canvas);
        picture = GameObject::Create("RawImageCameraDevice", column)->AddComponent<RawImage>();
        rect = picture->GetGameObject()->GetComponent<RectTransform>();
        // This is 16:9, the shape of the back camera's 1280 x 720, so showing that camera leaves
        // the size as it is.
        rect->SetSizeDelta({2048, 1152});
        // Added once the picture is in the tree. After the step below, the picture is expected to
        // be hidden until it is asked for.
        control = GameObject::Create("KigaeArCameraControl", stage)->AddComponent<KigaeArCameraControl>();
        Step();
    }

    float PictureHeight() const { return rect->SizeDelta().y; }
    // Mirroring is a negative horizontal scale, so the width itself stays positive.
    bool IsMirrored() const { return picture->GetTransform()->LocalScale().x < 0; }

    Ref<RawImage> picture;
    Ref<RectTransform> rect;
    Ref<KigaeArCameraControl> control;
};

TEST_F(KigaeArCameraTest, TheTwoPatternsAreListedBackFirstWithTheirSizes)
{
    const std::vector<DeviceCamera::Device> devices = DeviceCamera::Devices();
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].name, "テストパターン（外）");
    EXPECT_FALSE(devices[0].isFrontFacing);
    EXPECT_EQ(devices[1].name, "テストパターン（内）");
    EXPECT_TRUE(devices[1].isFrontFacing);
    // Both ask for 2048 x 2048, yet each gets the size of its own pattern.
    const DeviceCamera::LiveTexture back(devices[0].name, 2048, 2048, 30);
    const DeviceCamera::LiveTexture front(devices[1].name, 2048, 2048, 30);
    EXPECT_EQ(back.Size(), Vector2(1280, 720));
    EXPECT_EQ(front.Size(), Vector2(640, 480));
}

TEST_F(KigaeArCameraTest, TheListIsReadAtTheFirstShowing)
{
    EXPECT_EQ(control->GetDeviceCameraNum(), 0);
    EXPECT_FALSE(picture->GetGameObject()->IsActiveSelf());
    control->DisplayDeviceCameraBG();
    Step();
    EXPECT_EQ(control->GetDeviceCameraNum(), 2);
    EXPECT_TRUE(picture->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(control->CameraTexture()->IsPlaying());
    control->HideDeviceCameraBG();
    EXPECT_FALSE(picture->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(control->CameraTexture()->IsPlaying());
}

// Each change of facing mirrors the picture; the picture keeps its width.
TEST_F(KigaeArCameraTest, TheFrontCameraMirrorsThePictureAndTakesItsShape)
{
    control->DisplayDeviceCameraBG();
    Step();
    EXPECT_FLOAT_EQ(PictureHeight(), 1152);
    EXPECT_FALSE(IsMirrored());
    control->ChangeDeviceCamera(1);
    Step();
    // The width stays 2048 and the height follows the 640 x 480 picture: 2048 * 480 / 640 = 1536.
    EXPECT_FLOAT_EQ(PictureHeight(), 1536);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 2048);
    EXPECT_TRUE(IsMirrored());
    // Choosing the front camera again is no change of facing, so it must not flip the picture
    // back.
    control->ChangeDeviceCamera(1);
    Step();
    EXPECT_TRUE(IsMirrored());
    control->ChangeDeviceCamera(0);
    Step();
    EXPECT_FALSE(IsMirrored());
    EXPECT_FLOAT_EQ(PictureHeight(), 1152);
}

} // namespace
} // namespace VQX::Menu
