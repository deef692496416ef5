/*
 * Looks up the three cameras by tag, keeps them for the run and sets what they show. InitCameras
 * has to come first: until then the getters return empty references and ResetMainCamera does
 * nothing. The main camera's culling mask is remembered at that moment, so that later resets can
 * bring it back.
 */
#include "game/core/run/Cameras.h"

#include "engine/base/PerRun.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/define/Display.h"

namespace VQX::GameManager {
namespace {

constexpr Rect WholeScreen = {0, 0, 1, 1};

struct State {
    Ref<Camera> mainCamera;
    int mainCameraDefaultCullingMask = 0;
    Ref<Camera> uiCamera;
    Ref<Camera> uiEffectCamera;
};

PerRun<State> state;

Ref<Camera> CameraTagged(std::string_view tag)
{
    return Scenes::FindWithTag(tag)->GetComponent<Camera>();
}

} // namespace

void InitCameras()
{
    state->mainCamera = CameraTagged("MainCamera");
    // The mask must be saved before the reset below, which writes the saved value back to the
    // camera; the other way round the camera would get 0 and see nothing.
    state->mainCameraDefaultCullingMask = state->mainCamera->CullingMask();
    ResetMainCamera(false);

    // One unit to a pixel.
    const float halfHeight = Screen::Size().y / 2;
    state->uiCamera = CameraTagged("UICamera");
    // The orthographic size is half the height of the view, so a screen 1080 pixels high needs
    // 540.
    state->uiCamera->SetOrthographicSize(halfHeight);
    state->uiEffectCamera = CameraTagged("UIEffectCamera");
    state->uiEffectCamera->SetOrthographicSize(halfHeight);
    state->uiEffectCamera->SetActive(false);
}

Ref<Camera> MainCamera()
{
    return state->mainCamera;
}

Ref<Camera> UICamera()
{
    return state->uiCamera;
}

Ref<Camera> UIEffectCamera()
{
    return state->uiEffectCamera;
}

void ResetMainCamera(bool isForClear)
{
    const Ref<Camera> camera = MainCamera();
    if (!camera)
        return;
    camera->SetClearMode(ClearMode::SolidColor);
    // A mask of 0 selects no layer, so only the clear colour is left.
    camera->SetCullingMask(isForClear ? 0 : state->mainCameraDefaultCullingMask);
    camera->SetViewport(WholeScreen);
}

void ApplyAspectRatio(Ref<Camera> cam)
{
    if (!cam)
        return;
    // The height is a share of the screen. At 1024x768 it is 1.333 / 1.778 = 0.75, and the band
    // starts at 0.125 to leave equal bars above and below. A wider screen gives more than 1 and
    // keeps the whole viewport.
    const float height = Screen::Size().x / Screen::Size().y / GameDefine::SCREEN_16_9_RATIO;
    cam->SetViewport(height <= 1 ? Rect{0, (1 - height) / 2, 1, height} : WholeScreen);
}

} // namespace VQX::GameManager
