#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
class Scene;
} // namespace Engine

namespace VQX {
class AvatarRenderConfig;
}

namespace VQX::Battle {

class BattleCameraCtrl;

// The loaded background scene: its root objects, its cameras and its render configuration. A special move's cutscene
// switches it off while it shows a scene of its own.
class BattleBackground {
public:
    struct RootObjectInfo {
        Ref<GameObject> go;
        bool isActive = false; // its own flag when the background was set up
    };

    // The command-input camera's pose before any request.
    static constexpr Vector3 FixCameraPosition{0.98f, 2.3f, -3.42f};
    static constexpr Vector3 FixCameraEulerAngles{17.721f, -39.789f, 2.903f};

    // `defaultCamera` films when the scene has no camera of its own.
    void Setup(const Ref<Scene>& scene, BattleCameraCtrl& cameraCtrl, const Ref<Camera>& defaultCamera);
    void SetRootActive(bool isActive);
    void SetActiveScene();
    const AvatarRenderConfig* RenderConfig() const;
    bool IsActiveRootObjects() const { return isActiveRootObjects; }
    const Ref<Scene>& BackgroundScene() const { return backgroundScene; }

private:
    std::vector<RootObjectInfo> rootObjectInfos;
    bool isActiveRootObjects = false;
    Ref<Scene> backgroundScene;
    std::vector<Ref<Camera>> cameras;
    Ref<AvatarRenderConfig> avatarRenderConfig;
    Color cameraClearColorBak = Color::Black();
    Ref<Camera> mainCamera;
};

} // namespace VQX::Battle
