#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
struct Shader;
} // namespace Engine

namespace VQX {
class DepthRenderer;
}

namespace VQX::Battle {

class BattleCmdInputParam;
class BattleUnit;

// On the character camera: frames the unit shown in the command phase's picture window, by its character's row.
class BattleCharaRenderCameraCtrl : public Component {
public:
    void ListFields(Fields& fields) override;

    void UpdateCharaCmeraTransform(const Ref<BattleUnit>& unit, const BattleCmdInputParam* param);

    Vector3 ofsPos{0};
    Vector3 ofsRot{0};
    Ref<Camera> renderCharaCamera;

protected:
    void OnStart() override;
};

// The off-screen character view: a second camera draws one unit into colour and depth textures that a HUD canvas
// shows. Built once a battle; its textures are released when the battle is cleaned up.
class BattleCharaRender {
public:
    static constexpr Vector3 CameraLocalPosition{0, 0.8f, 0.5f};
    static constexpr Vector3 CameraLocalEulerAngles{0, 90, 0};
    static constexpr int DepthBits = 16;

    // `controller` is the battle controller's object, `mainCamera` the battle's main camera.
    void _InitRender3D(const Ref<GameObject>& controller, const Ref<Camera>& mainCamera, const Ref<Camera>& uiCamera);
    bool IsInitialized() const { return isInitializedRender3D; }
    // The camera, the depth renderer and the picture together.
    void SetShown(bool isOn);
    bool IsShown() const { return isShown; }
    void Release();

    static Asset<RenderTexture> _createRenderTexture(std::string name, int width, int height, int depth, bool isDepth);

    bool isInitializedRender3D = false;
    Ref<BattleCharaRenderCameraCtrl> renderCharaCameraCtrl;
    Ref<Camera> renderCharaCamera;
    Ref<DepthRenderer> renderCharaDepthCtrl;
    Asset<RenderTexture> renderCharaColorTex;
    Asset<RenderTexture> renderCharaDepthTex;
    Ref<Canvas> renderCharaCanvas;
    Ref<RawImage> renderCharaRawImage;
    const Shader* replacementShader = nullptr;

private:
    Ref<GameObject> CloneCamera(const Ref<GameObject>& controller, const Ref<Camera>& mainCamera);
    void FindCanvas(const Ref<GameObject>& controller);
    void CreateTextures();
    void ConnectTextures(const Ref<Camera>& uiCamera);

    bool isShown = false;
};

} // namespace VQX::Battle
