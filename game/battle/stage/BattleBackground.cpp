#include "game/battle/stage/BattleBackground.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/battle/stage/BattleCameraCtrl.h"

namespace VQX::Battle {

void BattleBackground::Setup(const Ref<Scene>& scene, BattleCameraCtrl& cameraCtrl, const Ref<Camera>& defaultCamera)
{
    rootObjectInfos.clear();
    cameras.clear();
    avatarRenderConfig = nullptr;
    backgroundScene = scene;
    isActiveRootObjects = true;
    if (!scene)
        return;
    for (const Ref<GameObject>& root : scene->Roots()) {
        rootObjectInfos.push_back({root, root->IsActiveSelf()});
        for (const Ref<Camera>& camera : root->GetComponentsInChildren<Camera>(Inactive::Include))
            cameras.push_back(camera);
        if (!avatarRenderConfig) {
            const auto configs = root->GetComponentsInChildren<AvatarRenderConfig>();
            if (!configs.empty())
                avatarRenderConfig = configs.front();
        }
    }
    mainCamera = cameras.empty() ? defaultCamera : cameras.front();
    cameraCtrl.SetupCameraInstance(mainCamera);
    cameraCtrl.RequestAnim(BattleCameraCtrl::ReqType::Fix, FixCameraPosition, FromEulerAngles(FixCameraEulerAngles), 0,
                           nullptr, -1, -1);
    SetActiveScene();
}

void BattleBackground::SetRootActive(bool isActive)
{
    if (isActive == isActiveRootObjects)
        return;
    isActiveRootObjects = isActive;
    if (mainCamera) {
        if (!isActive) {
            cameraClearColorBak = mainCamera->BackgroundColor();
            mainCamera->SetBackgroundColor(Color::Black());
        } else {
            mainCamera->SetBackgroundColor(cameraClearColorBak);
        }
    }
    // Objects that were off when the background loaded stay off.
    for (const RootObjectInfo& info : rootObjectInfos) {
        if (info.go && info.isActive)
            info.go->SetActive(isActive);
    }
}

void BattleBackground::SetActiveScene()
{
    if (backgroundScene)
        Scenes::SetActive(backgroundScene);
}

const AvatarRenderConfig* BattleBackground::RenderConfig() const
{
    return avatarRenderConfig.Get();
}

} // namespace VQX::Battle
