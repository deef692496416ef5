/*
 * Puts the live picture of a device camera on the stage's background image and starts, stops or
 * swaps it on request. The first showing reads the device list, creates the texture and attaches
 * it; later showings only play it again. Creating a texture, at the first showing or on a change
 * of camera, also starts a task that waits for a real frame before it sizes and mirrors the
 * picture. The list has to be read before a texture is made, since the current index points into
 * it.
 */
#include "game/menus/dressup/KigaeArCameraControl.h"

#include "engine/base/Log.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VQX::Menu {

VQX_COMPONENT(KigaeArCameraControl, "VQX.Menu.KigaeArCameraControl");

namespace {

constexpr const char* PicturePath = "RotRootBG/CameraColumn/RawImageCameraDevice";

} // namespace

void KigaeArCameraControl::OnCreate()
{
    // The path starts at the parent, so this component has to sit on a direct child of the stage.
    // Without a parent the picture stays empty, and the methods that use it skip it.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<GameObject> picture = parent ? parent->GetGameObject()->Find(PicturePath) : Ref<GameObject>{};
    cameraDeviceBg = picture ? picture->GetComponent<RawImage>() : Ref<RawImage>{};
    if (!cameraDeviceBg) {
        Log::Warning("KigaeArCameraControl: no {}", PicturePath);
        return;
    }
    cameraDeviceBg->GetGameObject()->SetActive(false);
}

void KigaeArCameraControl::OnDestroy()
{
    // HideDeviceCameraBG merely stops the texture, so it is released here, with the component.
    if (cameraDeviceTexture)
        cameraDeviceTexture->Unload();
}

// The list is read once, at the first showing; the texture is kept while the layout is left.
void KigaeArCameraControl::DisplayDeviceCameraBG()
{
    ReadDevices();
    if (!cameraDeviceTexture) {
        MakeTexture();
        PlayTexture();
        AttachTexture();
        Start(WaitFirstFrame());
    }
    // PlayTexture leaves a running texture alone. This call matters for later showings, when
    // HideDeviceCameraBG has stopped a texture that still exists.
    PlayTexture();
    if (cameraDeviceBg)
        cameraDeviceBg->GetGameObject()->SetActive(true);
}

void KigaeArCameraControl::HideDeviceCameraBG()
{
    if (cameraDeviceBg)
        cameraDeviceBg->GetGameObject()->SetActive(false);
    if (cameraDeviceTexture)
        cameraDeviceTexture->Stop();
}

int KigaeArCameraControl::GetDeviceCameraNum() const
{
    // The count is 0 until the first showing has read the list, so GetCameraDevice returns nothing
    // and ChangeDeviceCamera does nothing before then.
    return cameraDevices ? static_cast<int>(cameraDevices->size()) : 0;
}

std::optional<KigaeArCameraControl::Device> KigaeArCameraControl::GetCameraDevice(int index) const
{
    if (index < 0 || index >= GetDeviceCameraNum())
        return std::nullopt;
    return (*cameraDevices)[static_cast<std::size_t>(index)];
}

void KigaeArCameraControl::ChangeDeviceCamera(int index)
{
    // Choosing the current camera again returns here, so its texture isn't stopped and rebuilt.
    if (index == currentCameraIndex || index < 0 || index >= GetDeviceCameraNum())
        return;
    currentCameraIndex = index;
    // The old texture is stopped first, because MakeTexture overwrites the member that refers to
    // it.
    if (cameraDeviceTexture)
        cameraDeviceTexture->Stop();
    if (cameraDeviceBg)
        cameraDeviceBg->GetGameObject()->SetActive(false);
    MakeTexture();
    PlayTexture();
    AttachTexture();
    Start(WaitFirstFrame());
    if (cameraDeviceBg)
        cameraDeviceBg->GetGameObject()->SetActive(true);
}

float KigaeArCameraControl::PictureHeight(int textureWidth, int textureHeight)
{
    // A 1920 x 1080 texture gives 2048 * 1080 / 1920 = 1152. A width of 0 would divide by zero, so
    // it gives a square instead.
    return textureWidth > 0
               ? static_cast<float>(BgImageSize) * static_cast<float>(textureHeight) / static_cast<float>(textureWidth)
               : static_cast<float>(BgImageSize);
}

void KigaeArCameraControl::ReadDevices()
{
    if (!cameraDevices)
        cameraDevices = DeviceCamera::Devices();
}

void KigaeArCameraControl::MakeTexture()
{
    if (GetDeviceCameraNum() == 0) {
        Log::Error("カメラが見つかりません");
        cameraDeviceTexture = {};
        return;
    }
    // The index is in range without a test: it starts at 0, the list isn't empty here, and
    // ChangeDeviceCamera stores only indices it has checked.
    const Device& device = (*cameraDevices)[static_cast<std::size_t>(currentCameraIndex)];
    cameraDeviceTexture =
        MakeAsset<DeviceCamera::LiveTexture>(device.name, CameraDeviceTextureSize, CameraDeviceTextureSize, CameraFps);
}

void KigaeArCameraControl::PlayTexture()
{
    if (!cameraDeviceTexture) {
        Log::Error("cameraDeviceTextureがNULLです。");
        return;
    }
    if (!cameraDeviceTexture->IsPlaying())
        cameraDeviceTexture->Play();
}

void KigaeArCameraControl::AttachTexture()
{
    if (cameraDeviceBg)
        cameraDeviceBg->SetTexture(cameraDeviceTexture);
}

Task KigaeArCameraControl::WaitFirstFrame()
{
    // The copy keeps this wait on the texture it was started for, even if the member is replaced
    // in the meantime.
    const Asset<DeviceCamera::LiveTexture> texture = cameraDeviceTexture;
    if (!texture)
        co_return;
    // A texture that already reports a width of 640, say, goes straight on to the sizing. One that
    // reports 16 or less is polled at the end of each frame until it updates.
    if (texture->Width() <= FirstFrameWidth) {
        while (!texture->DidUpdateThisFrame())
            co_await EndOfFrame();
    }
    // Sizing has to follow the wait: from a 16 x 16 texture PictureHeight would make a 2048
    // square, whatever the camera's aspect.
    Resize();
    SetOrientation(currentCameraIndex);
}

void KigaeArCameraControl::Resize()
{
    if (!cameraDeviceBg || !cameraDeviceTexture)
        return;
    const Ref<RectTransform> rect = cameraDeviceBg->GetGameObject()->GetComponent<RectTransform>();
    if (!rect)
        return;
    const Vector2 size = rect->SizeDelta();
    // PictureHeight assumes a width of BgImageSize, so the aspect is right when the scene gives
    // the picture that width.
    rect->SetSizeDelta({size.x, PictureHeight(cameraDeviceTexture->Width(), cameraDeviceTexture->Height())});
}

// Each change of facing mirrors the picture, as a front camera's picture is shown, left for right.
void KigaeArCameraControl::SetOrientation(int index)
{
    const std::optional<Device> device = GetCameraDevice(index);
    // An index without a device counts as back-facing, the state the scene starts in.
    const CameraState state = device && device->isFrontFacing ? CameraState::InCamera : CameraState::OutCamera;
    // The flip below is relative, so it must run only when the facing changes. From back to front
    // an x scale of 1 becomes -1, front to front leaves it, and going back makes it 1 again.
    if (state == prevCameraState || !cameraDeviceBg)
        return;
    const Ref<Transform> picture = cameraDeviceBg->GetTransform();
    Vector3 scale = picture->LocalScale();
    scale.x = -scale.x;
    picture->SetLocalScale(scale);
    prevCameraState = state;
}

} // namespace VQX::Menu
