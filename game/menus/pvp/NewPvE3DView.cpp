/*
 * Draws a 3D character into a texture for a panel and holds the small parts around it: the
 * animation loader, a fade and a picture copier. The view makes its unit node and camera at
 * creation. Each build then clears the old avatar, puts a new one under the unit node, moves it to
 * the view's layer, gives it an animator controller and calls back. The codes are kept in the view
 * between builds, so a later build can change just some of them.
 */
#include "game/menus/pvp/NewPvE3DView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/Nodes.h"
#include "game/avatar/TargetCameras.h"
#include "game/core/run/Hosting.h"
#include "game/ui/scenes/NotClearCamera.h"

namespace VQX::Menu {

VQX_COMPONENT(NewPvE3DView, "VQX.Menu.NewPvE3DView");
VQX_COMPONENT(NewPvE3DAnimList, "VQX.Menu.NewPvE3DAnimList");
VQX_COMPONENT(NewPvE3DFade, "NewPvE3DFade");
VQX_COMPONENT(NewPvE3DAutoCurtain, "VQX.Menu.NewPvE3DAutoCurtain");

namespace {

// Both the clean-up and the build find the character by this name under the unit node.
constexpr std::string_view AvatarName = "Avatar";
constexpr std::string_view CameraName = "Chara Camera";

} // namespace

void NewPvE3DView::ListFields(Fields& fields)
{
    FIELDS(fields, setAnim, unitCode, cstCode, acs01Code, acs02Code, acs03Code, BaseCode, CharaCamera, targetTexture,
           maskTexture, charaImage);
}

void NewPvE3DView::OnCreate()
{
    // Made before the camera, because CreateCamera hands this node to the depth renderer as its
    // first target.
    unitGO = GameObject::Create("unit", GetGameObject());
    unitGO->GetTransform()->SetLocalPosition(Vector3{0});
    if (const Ref<GameObject> parent = GetGameObject()->Parent())
        AnimList = parent->GetComponent<NewPvE3DAnimList>();
    CreateCamera();
}

// Each view has a camera of its own, drawing into the texture that its panel shows.
void NewPvE3DView::CreateCamera()
{
    // A texture given by the scene is kept, and only without one is a new one made. The camera
    // draws into it and the panel's image shows it, so both must get the same one.
    if (!targetTexture)
        targetTexture = std::make_shared<RenderTexture>(TextureWidth, TextureHeight, RenderTextureFormat::Color);
    Ref<GameObject> camera = CharaCamera ? CharaCamera->Instantiate(GetGameObject()) : Ref<GameObject>();
    // Without a template, or if it yields nothing, a plain camera with the same two components
    // takes its place.
    if (!camera) {
        camera = GameObject::Create(std::string(CameraName), GetGameObject());
        camera->AddComponent<Camera>();
        camera->AddComponent<DepthRendererPvE>();
    }
    camera->SetName(std::string(CameraName));
    // A loaded scene's cameras give way to the hub's, but for those that draw into a texture of their own.
    camera->GetOrAddComponent<NotClearCamera>();
    renderCharaCamera = camera->GetComponent<Camera>();
    if (renderCharaCamera) {
        renderCharaCamera->SetTargetTexture(targetTexture);
        // The mask has just the bit of the view's layer: layer 5 gives 1 << 5 = 32. Build puts the
        // avatar on the same layer, and without that this camera would not draw it.
        renderCharaCamera->SetCullingMask(1 << GetGameObject()->Layer());
    }
    _renderCharaCameraGO_DepthRenderer = camera->GetComponent<DepthRendererPvE>();
    if (_renderCharaCameraGO_DepthRenderer) {
        _renderCharaCameraGO_DepthRenderer->replacementShader = replacementShader;
        _renderCharaCameraGO_DepthRenderer->targetTexture = maskTexture;
        _renderCharaCameraGO_DepthRenderer->TargetGO = unitGO;
    }
    camera->SetActive(true);
    if (charaImage)
        charaImage->SetTexture(targetTexture);
}

// The running build stops, and takes what it had put together with it.
void NewPvE3DView::DestroyAvatar()
{
    // The build is stopped before the search, or it could go on adding parts under the unit node
    // after the clean-up. A build stopped midway does not get to its callback.
    if (building)
        building.Stop();
    if (const Ref<GameObject> avatar = unitGO->Find(AvatarName)) {
        // A copy of the list, so destroying the children does not disturb the walk. They go at
        // once and not at the end of the frame, so the next build cannot find the old avatar by
        // name.
        const auto children = avatar->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            (*child)->DestroyNow();
        avatar->DestroyNow();
    }
}

Task NewPvE3DView::BuildAvatarCorutine(std::optional<std::string> _unitCode, std::optional<std::string> _cstCode,
                                       std::optional<std::string> _acs01Code, std::optional<std::string> _acs02Code,
                                       std::optional<std::string> _acs03Code, std::optional<std::string> _BaseCode,
                                       BuildAvatarFinishEvent callback)
{
    // Pairs each argument with the field that keeps it. Passing only a costume code changes
    // cstCode and leaves the other five as they were; an empty string counts as given and does
    // replace the old value.
    for (auto [given, kept] :
         {std::pair{&_unitCode, &unitCode}, std::pair{&_cstCode, &cstCode}, std::pair{&_acs01Code, &acs01Code},
          std::pair{&_acs02Code, &acs02Code}, std::pair{&_acs03Code, &acs03Code}, std::pair{&_BaseCode, &BaseCode}}) {
        if (*given)
            *kept = **given;
    }
    DestroyAvatar();
    // Runs as a task of its own, with the handle kept, so that a later call can stop it through
    // DestroyAvatar. The codes are stored before this because Build reads them from the fields.
    building = Start(Build(std::move(callback)));
    co_await building;
}

Task NewPvE3DView::Build(BuildAvatarFinishEvent callback)
{
    // Comes after the old avatar is destroyed, so that its assets are no longer in use and can be
    // let go.
    co_await GameManager::UnloadUnusedAssets();
    // The accessory numbers shift by one here: the view counts them from 1 and the builder from 0.
    co_await AvatarBuilder::BuildAvatarCoroutine(
        unitGO,
        {.unitCode = unitCode, .cstCode = cstCode, .acsCode0 = acs01Code, .acsCode1 = acs02Code, .acsCode2 = acs03Code},
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true, false);
    const Ref<GameObject> avatar = unitGO->Find(AvatarName);
    // The callback runs even when no avatar came out of the build, so a caller waiting for it is
    // not left hanging. It has to check for itself whether there is a character.
    if (!avatar) {
        co_await NextFrame();
        if (callback)
            callback();
        co_return;
    }
    avatar->GetTransform()->SetLocalPosition(Vector3{0});
    // Only this view's camera draws her: every part of her on the view's layer.
    EachNode(avatar->GetTransform(), [layer = GetGameObject()->Layer()](const Ref<Transform>& node) {
        node->GetGameObject()->SetLayer(layer);
    });
    charaAnimator = avatar->GetOrAddComponent<Animator>();
    Asset<AnimatorController> animation;
    // The callback writes into the local variable, which stays alive because the load is awaited
    // here.
    if (AnimList)
        co_await AnimList->GetOvraAnim(BaseCode,
                                       [&animation](Asset<AnimatorController> loaded) { animation = loaded; });
    // Without a list on the parent, or without a controller for this BaseCode, the controller set
    // on the view is used.
    charaAnimator->SetController(animation ? animation : setAnim);
    if (_renderCharaCameraGO_DepthRenderer) {
        // The depth renderer now follows the neck instead of the whole unit. An avatar without
        // that joint leaves the target as it was.
        if (const Ref<GameObject> neck = avatar->Find(NeckJoint))
            _renderCharaCameraGO_DepthRenderer->TargetGO = neck;
    }
    // Leaves the animator a frame with its new controller before the caller hears that the
    // character is ready.
    co_await NextFrame();
    if (callback)
        callback();
}

Task NewPvE3DAnimList::GetOvraAnim(std::string ovraNumber, OvraAnimLoadedEvent loadedEvent)
{
    co_await LoadResidentResource(std::move(ovraNumber), std::move(loadedEvent));
}

Task NewPvE3DAnimList::LoadResidentResource(std::string ovraNumber, OvraAnimLoadedEvent loadedEvent)
{
    // The number is put into the resource's name: "0000" becomes "m_0000_pvp_anim".
    const auto request = Resources::LoadAsync(ResourceName(ovraNumber), AssetType::Of<AnimatorController>());
    if (request && !request->IsDone())
        co_await NextFrame();
    const Asset<AnimatorController> controller = request ? request->Get<AnimatorController>() : nullptr;
    // Called also when nothing was loaded, with a null controller, so the receiver must have a
    // fallback, as Build does.
    if (loadedEvent)
        loadedEvent(controller);
}

void NewPvE3DFade::ListFields(Fields& fields)
{
    FIELDS(fields, time);
}

void NewPvE3DFade::OnCreate()
{
    rawimage = GetGameObject()->GetComponent<Graphic>();
    FadeRoutin = false;
}

void NewPvE3DFade::SetAlpha(float alpha)
{
    if (rawimage)
        rawimage->SetAlpha(alpha);
}

// Ends a running fade and makes the picture invisible. It stays so until StartCurtain is called.
void NewPvE3DFade::fadeAnimInit(bool fadeIn)
{
    FadeRoutin = false;
    SetAlpha(0);
    isFadeIn = fadeIn;
}

void NewPvE3DFade::StartCurtain(float _CurtainTime_Fade)
{
    fadeAnimInit(true);
    time = _CurtainTime_Fade;
    startTime = Time::Elapsed();
    // Set last, because fadeAnimInit clears it and OnUpdate reads the time and start time as soon
    // as it is true. A call during a fade begins again from nothing.
    FadeRoutin = true;
}

// The scaled clock: with time stopped, so is the fade.
void NewPvE3DFade::OnUpdate()
{
    if (!FadeRoutin)
        return;
    // With a time of 2 and a start at 10, the clock at 10.5 gives 0.5 / 2 = 0.25 alpha. At 12.1
    // the time is over, so alpha is set to exactly 1 and the fade ends.
    const double elapsed = Time::Elapsed() - startTime;
    if (elapsed > time) {
        FadeRoutin = false;
        SetAlpha(1);
        return;
    }
    SetAlpha(static_cast<float>(elapsed / time));
}

void NewPvE3DAutoCurtain::ListFields(Fields& fields)
{
    FIELDS(fields, TargetImage);
}

void NewPvE3DAutoCurtain::OnCreate()
{
    MyImage = GetGameObject()->GetComponent<Image>();
    // If either picture is missing, this one keeps its own look.
    if (!MyImage || !TargetImage)
        return;
    // Sprite, material and colour are taken once, at creation; later changes to the other picture
    // are not followed.
    MyImage->SetSprite(TargetImage->GetSprite());
    MyImage->SetMaterial(TargetImage->GetMaterial());
    MyImage->SetColor(TargetImage->GetColor());
}

} // namespace VQX::Menu
