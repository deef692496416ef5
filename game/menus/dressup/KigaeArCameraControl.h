#pragma once

#include "engine/assets/Asset.h"
#include "engine/device/DeviceCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Engine {
class RawImage;
}

namespace VQX::Menu {

// Shows a device camera's live picture behind the dress-up character in the AR layout, on the stage's picture
// "RotRootBG/CameraColumn/RawImageCameraDevice". The picture takes the texture's aspect, and is turned and flipped
// when the facing of the camera changes, since the scene sets it up for a back-facing one.
class KigaeArCameraControl : public Component {
public:
    enum class CameraState { InCamera, OutCamera };
    using Device = DeviceCamera::Device;

    static constexpr int CameraDeviceTextureSize = 2048;
    static constexpr int BgImageSize = 2048;
    static constexpr int CameraFps = 30;
    // A texture that reports more than this has delivered its first frame.
    static constexpr int FirstFrameWidth = 16;

    void DisplayDeviceCameraBG();
    void HideDeviceCameraBG();
    int GetDeviceCameraNum() const;
    std::optional<Device> GetCameraDevice(int index) const;
    void ChangeDeviceCamera(int index);

    int CurrentCameraIndex() const { return currentCameraIndex; }
    const Asset<DeviceCamera::LiveTexture>& CameraTexture() const { return cameraDeviceTexture; }
    Ref<RawImage> Picture() const { return cameraDeviceBg; }
    // The picture's height for a delivered size: it keeps its width.
    static float PictureHeight(int textureWidth, int textureHeight);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadDevices();
    void MakeTexture();
    void PlayTexture();
    void AttachTexture();
    Task WaitFirstFrame();
    void Resize();
    void SetOrientation(int index);

    std::optional<std::vector<Device>> cameraDevices;
    Asset<DeviceCamera::LiveTexture> cameraDeviceTexture;
    Ref<RawImage> cameraDeviceBg;
    int currentCameraIndex = 0;
    CameraState prevCameraState = CameraState::OutCamera;
};

} // namespace VQX::Menu
