/*
 * Builds cameras that draw into render textures and connects those textures to the raw images and
 * filters that use them. TargetRendererDepthCameraCtrl owns a colour and a depth texture; it gives
 * the depth one to a DepthRenderer on its camera's object, which fills it through a child camera
 * just before the main camera draws. ChromaKeyEffect takes its depth from a DepthCamera on a child
 * object and hands it to a compositing material. The wiring happens in the start methods, where
 * order matters: a camera's settings are copied before they are overridden, and textures exist
 * before an image shows them.
 */
#include "game/avatar/TargetCameras.h"

#include "engine/base/Log.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/ui/toolkit/images/ImageCompanions.h"

namespace VQX {
namespace {

// Both the chroma key material and the raw image's material copy receive their depth under this
// name, so the shaders of both must use it.
constexpr std::string_view DepthTextureProperty = "_DepthTex";
// Renderers like ours read a cleared depth picture as red.
constexpr Color DepthClearColor{1, 0, 0, 1};

// The size is in the rect's own units with the fraction cut off, so a rect 301.7 wide gives 301.
Vector2 ImageSize(const RawImage& image)
{
    const Rect rect = image.GetTransform()->GetGameObject()->GetComponent<RectTransform>()->GetRect();
    return {std::trunc(rect.width), std::trunc(rect.height)};
}

// The image lets go of the texture and of its material's copy.
void ReleaseImage(RawImage& image)
{
    image.SetTexture(nullptr);
    image.SetMaterial(nullptr);
}

} // namespace

VQX_COMPONENT(DepthRenderer, "VQX.DepthRenderer");
VQX_COMPONENT(TargetRendererCameraCtrl, "VQX.TargetRendererCameraCtrl");
VQX_COMPONENT(TargetRendererDepthCameraCtrl, "VQX.TargetRendererDepthCameraCtrl");
VQX_COMPONENT(NotCullingCamera, "VQX.NotCullingCamera");
VQX_COMPONENT(DepthRendererPvE, "VQX.DepthRendererPvE");
VQX_COMPONENT(DepthCamera, "VQX.DepthCamera");
VQX_COMPONENT(ChromaKeyEffect, "VQX.ChromaKeyEffect");

void DepthRenderer::OnStart()
{
    targetCamera = GetComponent<Camera>();
    // A depth camera that is already set is kept, so no second child is made.
    if (!targetCamera || depthCamera)
        return;
    const Ref<GameObject> object = GameObject::Create(std::string(DepthCameraName), GetGameObject());
    depthCamera = object->AddComponent<Camera>();
    // CopyFrom comes first, since it would overwrite the settings made below. The copy starts
    // disabled because OnPreRender draws through it by an explicit call.
    depthCamera->CopyFrom(*targetCamera);
    depthCamera->SetEnabled(false);
    depthCamera->SetCullingMask(targetCamera->CullingMask());
    depthCamera->SetClearMode(ClearMode::SolidColor);
    depthCamera->SetBackgroundColor(DepthClearColor);
}

void DepthRenderer::OnPreRender(const Camera& camera)
{
    if (!replacementShader || !depthCamera)
        return;
    // The owner may exchange targetTexture at any time, as MakeTextures does for a new image; the
    // comparison here picks the change up at the next draw.
    if (depthCamera->TargetTexture() != targetTexture)
        depthCamera->SetTargetTexture(targetTexture);
    // Pose and field of view are refreshed for each draw. Whatever else CopyFrom took stays as it
    // was at start.
    Transform& depth = *depthCamera->GetTransform();
    depth.SetPosition(GetTransform()->Position());
    depth.SetRotation(GetTransform()->Rotation());
    depthCamera->SetFieldOfView(camera.FieldOfView());
    depthCamera->RenderWithShader(*replacementShader, std::string(ReplacementTag));
}

void DepthRendererPvE::ListFields(Fields& fields)
{
    DepthRenderer::ListFields(fields);
    FIELDS(fields, BaseCamPos, OffsetTargetPos, BaseFieldOfView, TargetGO);
}

void DepthRendererPvE::OnStart()
{
    // Set before the base start, which copies this camera, so that the depth camera begins with
    // the same field of view.
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->SetFieldOfView(BaseFieldOfView);
    DepthRenderer::OnStart();
}

void DepthRendererPvE::OnFixedUpdate()
{
    if (!targetCamera || !TargetGO)
        return;
    // Both offsets are added along world axes, so a target that turns does not swing the camera.
    // With the target at (2, 0, 5) and the default offsets, the camera stands at (2, 0.1, 6.3) and
    // looks at (2.27, -0.07, 5). The position is set first because LookAt aims from it.
    const Vector3 target = TargetGO->GetTransform()->Position();
    Transform& camera = *targetCamera->GetTransform();
    camera.SetPosition(target + BaseCamPos);
    camera.LookAt(target + OffsetTargetPos);
}

void DepthCamera::OnStart()
{
    _cam = GetComponent<Camera>();
    if (!_cam)
        return;
    Log::Info("* Screen w:{} h:{}", Screen::Width(), Screen::Height());
    // The screen size is read once; a later change of resolution does not resize these textures.
    m_colorTex = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    m_depthTex = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), RenderTextureFormat::Depth);
    _cam->SetTargetBuffers(m_colorTex, m_depthTex);
}

void DepthCamera::OnLateUpdate()
{
    if (!parentCamera)
        return;
    GetTransform()->SetPosition(parentCamera->GetTransform()->Position());
    GetTransform()->SetRotation(parentCamera->GetTransform()->Rotation());
    if (_cam)
        _cam->SetFieldOfView(parentCamera->FieldOfView());
}

void DepthCamera::OnDestroy()
{
    // The camera can outlive this component, so it is detached from the textures before they are
    // let go.
    if (_cam)
        _cam->SetTargetBuffers(nullptr, nullptr);
    m_colorTex = nullptr;
    m_depthTex = nullptr;
}

void ChromaKeyEffect::ListFields(Fields& fields)
{
    ImageFilter::ListFields(fields);
    FIELDS(fields, _timeStop, _alphaChannel, _antiFlag, _backColor, postMaterial);
}

void ChromaKeyEffect::OnStart()
{
    targetCam = GetComponent<Camera>();
    if (!targetCam)
        return;
    const Ref<GameObject> object = GameObject::Create(std::string(DepthRenderer::DepthCameraName), GetGameObject());
    depthCam = object->AddComponent<Camera>();
    depthCam->CopyFrom(*targetCam);
    depthCam->SetCullingMask(targetCam->CullingMask());
    depthCam->SetClearMode(ClearMode::Depth);
    // The DepthCamera makes its textures in its own start, so DepthTex can still be null when
    // Render first runs.
    depthCamera = object->AddComponent<DepthCamera>();
    depthCamera->SetParentCamera(targetCam);
}

void ChromaKeyEffect::Render(const Camera&, const RenderTexture& source, const RenderTexture& destination)
{
    // Until the depth picture and the material are there, the picture passes as it is rather than going blank.
    if (!depthCamera || !depthCamera->DepthTex() || !postMaterial) {
        Graphics::Blit(&source, destination);
        return;
    }
    postMaterial->SetTexture(DepthTextureProperty, depthCamera->DepthTex());
    Graphics::Blit(&source, destination, postMaterial.Get());
}

void ChromaKeyEffect::ApplySettings()
{
    // The time scale is global and is set even without a material. Turning _timeStop off sets it
    // to 1, whatever it was before.
    Time::SetScale(_timeStop ? 0.0f : 1.0f);
    if (!postMaterial)
        return;
    // With _alphaChannel on, _AddColor is white and _BackColor black, and the stored _backColor is
    // ignored. With it off, _AddColor is black and the stored colour is used, green by default.
    postMaterial->SetColor("_AddColor", _alphaChannel ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
    postMaterial->SetColor("_BackColor", _alphaChannel ? Color(0, 0, 0, 1) : _backColor);
    postMaterial->SetInt("_AntiFlg", _antiFlag ? 1 : 0);
}

void TargetRendererCameraCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, rawImage);
}

void TargetRendererCameraCtrl::OnStart()
{
    topGO = GetGameObject();
    cam = GetGameObject()->GetOrAddComponent<Camera>();
    if (!rawImage)
        return;
    const Vector2 size = ImageSize(*rawImage);
    // Half of each side means a quarter of the pixels: an image of 301 by 200 gets a texture of
    // 150 by 100.
    renderColorTex = std::make_shared<RenderTexture>(static_cast<int>(size.x) / 2, static_cast<int>(size.y) / 2);
    cam->SetTargetTexture(renderColorTex);
    rawImage->SetMaterial(rawImage->GetMaterial()->Copy());
    rawImage->SetTexture(renderColorTex);
    rawImage->GetGameObject()->GetOrAddComponent<AutoDestroyRawImage>();
}

void TargetRendererCameraCtrl::OnDestroy()
{
    if (cam)
        cam->SetTargetTexture(nullptr);
    rawImage = {};
    renderColorTex = nullptr;
}

void TargetRendererDepthCameraCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, replacementShader, rawImage, material);
}

void TargetRendererDepthCameraCtrl::MakeTextures(const RawImage& image)
{
    const Vector2 size = ImageSize(image);
    renderColorTex = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    // This is not a RenderTextureFormat::Depth texture: the depth renderer draws into it as a
    // colour target, cleared to DepthClearColor.
    renderDepthTex = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    renderDepthTex->SetName(std::string(DepthTextureName));
    if (renderDepthCtrl)
        renderDepthCtrl->targetTexture = renderDepthTex;
    cam->SetTargetTexture(renderColorTex);
}

void TargetRendererDepthCameraCtrl::ShowOn(RawImage& image)
{
    if (!material)
        return;
    // The depth texture belongs to this controller alone, so it goes into a copy. Set on the
    // shared material, it would show up in every other image using that material.
    Asset<Material> copy = material->Copy();
    copy->SetTexture(DepthTextureProperty, renderDepthTex);
    image.SetMaterial(std::move(copy));
    image.SetTexture(renderColorTex);
}

void TargetRendererDepthCameraCtrl::OnStart()
{
    // Without an image there is nothing to size the textures by. The component goes before it has
    // set any of its references, which is why OnDestroy checks each one.
    if (!rawImage) {
        DestroyComponent();
        return;
    }
    topGO = GetGameObject();
    cam = GetGameObject()->GetOrAddComponent<Camera>();
    // The depth renderer must exist before MakeTextures, which passes it the depth texture, and
    // the textures before ShowOn, which gives both to the image.
    renderDepthCtrl = cam->GetGameObject()->GetOrAddComponent<DepthRenderer>();
    renderDepthCtrl->replacementShader = Shader::Find(replacementShader);
    MakeTextures(*rawImage);
    ShowOn(*rawImage);
    Start(EnableDepthCamera());
}

Task TargetRendererDepthCameraCtrl::EnableDepthCamera()
{
    // The wait lets the DepthRenderer's own start run first and create the child, which is then
    // found by name rather than made twice.
    co_await NextFrame();
    const Ref<GameObject> holder = renderDepthCtrl->GetGameObject();
    Ref<GameObject> child = holder->Find(DepthRenderer::DepthCameraName);
    if (!child)
        child = GameObject::Create(std::string(DepthRenderer::DepthCameraName), holder);
    depthCam = child->GetOrAddComponent<Camera>();
    depthCam->SetEnabled(true);
}

// Relies on OnStart having set the camera. A null image changes nothing, and the old one stays in
// place.
void TargetRendererDepthCameraCtrl::ChangeTargetImage(const Ref<RawImage>& inRawImage)
{
    if (!inRawImage)
        return;
    if (rawImage)
        ReleaseImage(*rawImage);
    // The object is off while the textures and the image are exchanged, and comes back once they
    // match again.
    cam->GetGameObject()->SetActive(false);
    rawImage = inRawImage;
    MakeTextures(*rawImage);
    ShowOn(*rawImage);
    cam->GetGameObject()->SetActive(true);
}

void TargetRendererDepthCameraCtrl::OnDestroy()
{
    if (cam)
        cam->SetTargetTexture(nullptr);
    if (renderDepthCtrl)
        renderDepthCtrl->targetTexture = nullptr;
    if (depthCam)
        depthCam->SetTargetTexture(nullptr);
    if (rawImage)
        ReleaseImage(*rawImage);
    renderColorTex = nullptr;
    renderDepthTex = nullptr;
}

void NotCullingCamera::OnStart()
{
    _cam = GetComponent<Camera>();
    if (!_cam)
        return;
    const Transform& own = *GetTransform();
    // Read from right to left: move the world by minus the camera's position, then undo its
    // rotation; the conjugate of a unit quaternion is its inverse. The pose is read once, so the
    // culling box stays where the camera stood at start.
    const Matrix4 worldToCamera = glm::translate(glm::mat4_cast(glm::conjugate(own.Rotation())), -own.Position());
    const Matrix4 wide = glm::orthoLH(-Reach, Reach, -Reach, Reach, NearReach, Reach);
    // The view is pulled back by half its depth, so that as much lies behind the camera as before it. Our cameras
    // look along +z.
    const Matrix4 back = glm::translate(Matrix4(1), Vector3(0, 0, 0.5f * Reach));
    // A point 10 units behind the camera has z = -10; the shift of 49999.5 makes it 49989.5, which
    // lies between NearReach and Reach and so counts as seen.
    _cam->SetCullingMatrix(wide * back * worldToCamera);
}

void NotCullingCamera::OnDisable()
{
    if (_cam)
        _cam->ResetCullingMatrix();
}

} // namespace VQX
