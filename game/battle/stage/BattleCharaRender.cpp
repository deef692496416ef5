#include "game/battle/stage/BattleCharaRender.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarLayers.h"
#include "game/avatar/TargetCameras.h"
#include "game/battle/stage/BattleCmdInputParam.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/ui/toolkit/layout/Resolution.h"

namespace VQX::Battle {
namespace {

constexpr const char* CanvasPath = "CanvasRenderChara";
constexpr const char* CameraName = "Chara Camera";
// The picture window shows the warden alone over the battle: the camera draws only the avatars' layers, on nothing.
constexpr int CharaLayers = (1 << AvatarLayers::MainLight) | (1 << AvatarLayers::FaceLight);

} // namespace

VQX_COMPONENT(BattleCharaRenderCameraCtrl, "VQX.Battle.BattleCharaRenderCameraCtrl");

void BattleCharaRenderCameraCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, ofsPos, ofsRot);
}

void BattleCharaRenderCameraCtrl::OnStart()
{
    renderCharaCamera = GetComponent<Camera>();
}

void BattleCharaRenderCameraCtrl::UpdateCharaCmeraTransform(const Ref<BattleUnit>& unit,
                                                            const BattleCmdInputParam* param)
{
    const Ref<Camera> camera = renderCharaCamera ? renderCharaCamera : GetComponent<Camera>();
    if (!camera || !unit || !param)
        return;
    const BattleCmdInputParam::CharaRenderParam* row = param->GetCmdInputParam_CharaRender(unit.Get());
    if (!row)
        return;
    if (unit->IsBad() || unit->IsBreak()) {
        ofsPos = {row->ofs_posx1, row->ofs_posy1, row->ofs_posz1};
        ofsRot = {row->ofs_rotx1, row->ofs_roty1, row->ofs_rotz1};
    } else {
        ofsPos = {row->ofs_posx0, row->ofs_posy0, row->ofs_posz0};
        ofsRot = {row->ofs_rotx0, row->ofs_roty0, row->ofs_rotz0};
    }
    camera->SetFieldOfView(row->fov);
    const Ref<Transform> unitTr = unit->GetTransform();
    const Ref<Transform> cameraTr = GetGameObject()->GetTransform();
    cameraTr->SetPosition(unitTr->Position() + unitTr->TransformDirection(ofsPos * unitTr->LossyScale()));
    cameraTr->SetRotation(FromEulerAngles(ofsRot) * glm::inverse(unitTr->Rotation()));
}

Asset<RenderTexture> BattleCharaRender::_createRenderTexture(std::string name, int width, int height, int depth,
                                                             bool isDepth)
{
    (void)depth; // every render texture of the engine has its depth buffer
    auto texture = std::make_shared<RenderTexture>(width, height,
                                                   isDepth ? RenderTextureFormat::Depth : RenderTextureFormat::Color);
    texture->SetName(std::move(name));
    return texture;
}

void BattleCharaRender::_InitRender3D(const Ref<GameObject>& controller, const Ref<Camera>& mainCamera,
                                      const Ref<Camera>& uiCamera)
{
    if (isInitializedRender3D || !controller || !mainCamera)
        return;
    isInitializedRender3D = true;
    const Ref<GameObject> clone = CloneCamera(controller, mainCamera);
    FindCanvas(controller);
    clone->GetTransform()->SetLocalPosition(CameraLocalPosition);
    clone->GetTransform()->SetLocalEulerAngles(CameraLocalEulerAngles);
    renderCharaDepthCtrl = clone->AddComponent<DepthRenderer>();
    CreateTextures();
    ConnectTextures(uiCamera);
    SetShown(false);
    GameManager::ApplyAspectRatio(mainCamera);
}

// A copy of the main camera in the controller's scene, with the controller of the character view on it.
Ref<GameObject> BattleCharaRender::CloneCamera(const Ref<GameObject>& controller, const Ref<Camera>& mainCamera)
{
    const Ref<Scene> previous = Scenes::Active();
    Scenes::SetActive(controller->GetScene());
    const Ref<GameObject> clone = mainCamera->GetGameObject()->Clone();
    Scenes::SetActive(previous);
    clone->SetActive(true);
    clone->SetName(CameraName);
    renderCharaCameraCtrl = clone->AddComponent<BattleCharaRenderCameraCtrl>();
    renderCharaCamera = clone->GetComponent<Camera>();
    renderCharaCameraCtrl->renderCharaCamera = renderCharaCamera;
    return clone;
}

// The HUD canvas that shows the view, and its first picture.
void BattleCharaRender::FindCanvas(const Ref<GameObject>& controller)
{
    const Ref<GameObject> canvasObject = controller->Find(CanvasPath);
    if (!canvasObject)
        return;
    renderCharaCanvas = canvasObject->GetComponent<Canvas>();
    const std::vector<Ref<RawImage>> images = canvasObject->GetComponentsInChildren<RawImage>(Inactive::Include);
    if (!images.empty())
        renderCharaRawImage = images.front();
}

void BattleCharaRender::CreateTextures()
{
    using GameManager::ResolutionBtlChr3DHeight;
    using GameManager::ResolutionBtlChr3DWidth;
    renderCharaColorTex =
        _createRenderTexture("chrcol", ResolutionBtlChr3DWidth, ResolutionBtlChr3DHeight, DepthBits, false);
    renderCharaDepthTex =
        _createRenderTexture("chrdepth", ResolutionBtlChr3DWidth, ResolutionBtlChr3DHeight, DepthBits, true);
    renderCharaDepthCtrl->targetTexture = renderCharaDepthTex;
    renderCharaDepthCtrl->replacementShader = replacementShader;
}

// The camera draws the characters alone on clear into the colour texture; the picture shows it with the depth.
void BattleCharaRender::ConnectTextures(const Ref<Camera>& uiCamera)
{
    if (renderCharaCamera) {
        renderCharaCamera->SetTargetTexture(renderCharaColorTex);
        renderCharaCamera->SetCullingMask(CharaLayers);
        renderCharaCamera->SetClearMode(ClearMode::SolidColor);
        renderCharaCamera->SetBackgroundColor(Color::Clear());
    }
    if (renderCharaCanvas) {
        renderCharaCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        renderCharaCanvas->SetWorldCamera(uiCamera);
    }
    if (renderCharaRawImage) {
        auto material = std::make_shared<Material>();
        material->SetTexture("_DepthTex", renderCharaDepthTex);
        renderCharaRawImage->SetMaterial(material);
        renderCharaRawImage->SetTexture(renderCharaColorTex);
    }
}

void BattleCharaRender::SetShown(bool isOn)
{
    isShown = isOn;
    if (renderCharaCamera)
        renderCharaCamera->SetEnabled(isOn);
    if (renderCharaDepthCtrl)
        renderCharaDepthCtrl->SetEnabled(isOn);
    if (renderCharaRawImage)
        renderCharaRawImage->SetEnabled(isOn);
}

// The battle never gave its textures back; the battle's clean-up does.
void BattleCharaRender::Release()
{
    SetShown(false);
    if (renderCharaCamera)
        renderCharaCamera->SetTargetTexture(nullptr);
    if (renderCharaRawImage)
        renderCharaRawImage->SetTexture(nullptr);
    if (renderCharaColorTex)
        renderCharaColorTex->Unload();
    if (renderCharaDepthTex)
        renderCharaDepthTex->Unload();
    renderCharaColorTex = nullptr;
    renderCharaDepthTex = nullptr;
    if (renderCharaCameraCtrl)
        renderCharaCameraCtrl->GetGameObject()->Destroy();
    isInitializedRender3D = false;
}

} // namespace VQX::Battle
