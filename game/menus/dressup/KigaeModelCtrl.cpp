/*
 * Keeps one model under a holder object and corrects its pose after animation. LoadModel frees the
 * old model, builds the new one and hands its animator to the motion controller, while SetUpModel
 * collects the bones that the corrections need; ChangeModel wraps the load in the curtain, the
 * sounds and the motion that follows. The motion controller's callbacks only flip the fade
 * directions eyeSet and armSet. The late update then moves the fade times and applies the look-at
 * and arm angles to the pose of that frame.
 */
#include "game/menus/dressup/KigaeModelCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SpringBone.h"
#include "game/core/run/Hosting.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "game/menus/dressup/MenuKigaeCurtain.h"
#include "game/menus/dressup/SetMaterialProperty.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"

#include <array>
#include <cmath>

namespace VQX::Menu {
namespace {

constexpr std::string_view CurtainPath = "Curtain";
constexpr std::string_view ConfigPath = "Config";
constexpr std::string_view HolderName = "unit";
constexpr std::string_view CloseCue = "SE_OUI_CHANGE_CLOTH_0002";
constexpr std::string_view OpenCue = "SE_OUI_CHANGE_CLOTH_0001";
constexpr float PlaceWait = 0.05;
constexpr float MotionWait = 0.1;

constexpr std::string_view LookTargetName = "OffsetPos";
constexpr Vector3 LookTargetOffset{0.04f, 0, 0};
// The neck looks a little below the camera.
constexpr float NeckLookDrop = 0.2f;
constexpr float NeckYawLimit = 40;
constexpr float HeadPitchLimit = 20;
constexpr float EyeFollow = 0.4f;
// Blend per second, so the arms take a quarter of a second to go fully down or back.
constexpr float ArmBlendSpeed = 4;
// Half of the remaining distance is covered in each update, so an eighth is left after three.
constexpr float TargetSmoothing = 0.5f;
constexpr Vector3 WorldUp{0, 1, 0};

// fmod keeps the sign of its input, hence the added turn and second fmod: -30 gives 330 and 390
// gives 30.
float Wrap360(float degrees)
{
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// From 350 to 10 the difference wraps to 20, so halfway is 360 and not 180. The result itself is
// not wrapped and may lie outside 0 to 360.
float LerpAngle(float from, float to, float t)
{
    float delta = Wrap360(to - from);
    if (delta > 180)
        delta -= 360;
    return from + delta * Clamp01(t);
}

// The offset goes on top of the angles the node holds now. This counts on the animation writing a
// fresh pose each frame; otherwise the offsets would add up.
void AddToLocalAngles(const Ref<Transform>& node, Vector3 degrees)
{
    node->SetLocalEulerAngles(node->LocalEulerAngles() + degrees);
}

} // namespace

VQX_COMPONENT(KigaeModelCtrl, "VQX.Menu.KigaeModelCtrl");

void KigaeModelCtrl::ListFields(Fields& fields)
{
    KigaeModelCtrlBase::ListFields(fields);
    FIELDS(fields, objRoot, DelTempAvtarGO, isAdjust, isEye);
}

void KigaeModelCtrl::OnCreate()
{
    Wake();
}

void KigaeModelCtrl::Wake()
{
    // LoadModel calls this too, so a load may come before OnCreate; whichever call is second does
    // nothing.
    if (std::exchange(isAwake, true))
        return;
    setMatPropList = GetComponents<SetMaterialProperty>();
    if (const Ref<GameObject> child = GetGameObject()->Find(CurtainPath))
        curtain = child->GetComponent<MenuKigaeCurtain>();
    motionCtrl = GetComponent<KigaeMotionCtrl>();
    if (motionCtrl) {
        motionCtrl->callBackStartMotion = Bind(this, &KigaeModelCtrl::motionStartCallBack);
        motionCtrl->callBackStartIdleVerge = Bind(this, &KigaeModelCtrl::motionIdlVargeCallBack);
        motionCtrl->callBackStartIdleStartAfter = Bind(this, &KigaeModelCtrl::motionIdlStartAfterCallBack);
    }
    unitGO = GameObject::Create(std::string(HolderName), GetGameObject());
    unitGO->GetTransform()->SetLocalPosition(Vector3{0});
    unitGO->GetTransform()->SetLocalScale(Vector3{1});
    cameraCtrl = GetComponent<KigaeCameraCtrl>();
    if (!cameraCtrl)
        cameraCtrl = GetGameObject()->AddComponent<KigaeCameraCtrl>();
    if (const Ref<GameObject> config = GetGameObject()->Find(ConfigPath))
        renderConfig = config->GetComponent<AvatarRenderConfig>();
}

void KigaeModelCtrl::OnStart()
{
    Start(RegisterSounds());
}

Task KigaeModelCtrl::RegisterSounds()
{
    if (GameManager::HubObject() && DelTempAvtarGO)
        DelTempAvtarGO->Destroy();
    const std::string bank(SE_BankName);
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bank), bank, false, false);
}

void KigaeModelCtrl::OnDestroy()
{
    const std::string bank(SE_BankName);
    SoundManager::UnRegisterBank(bank);
    AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(bank));
}

// Before animation, so that the width follows this frame's zoom.
void KigaeModelCtrl::OnUpdate()
{
    if (!cameraCtrl)
        return;
    for (const Ref<SetMaterialProperty>& property : setMatPropList) {
        if (property)
            property->SetFieldView(cameraCtrl->fieldView);
    }
}

Task KigaeModelCtrl::LoadModel(std::string unitCode, std::string cstCode, std::string /*motionCode*/,
                               std::string acsCode0, std::string acsCode1, std::string acsCode2)
{
    Wake();
    // The motion controller lets go of the old animator before FreeModel destroys it.
    if (motionCtrl)
        motionCtrl->SetAnimator({});
    if (objRoot)
        objRoot->SetLocalRotation(NoRotation);
    if (!unitGO) {
        Log::Error("Error : UnitGO is Null  unitCode:{} cst:{}", unitCode, cstCode);
        co_return;
    }
    FreeModel();
    // The holder moves under objRoot with its world placement, so its local position, rotation and
    // scale are reset once the build is done.
    if (objRoot)
        unitGO->SetParent(objRoot->GetGameObject(), Placement::World);

    constexpr bool WithFootOffset = false;
    co_await BuildUnit(
        {.unitCode = unitCode, .cstCode = cstCode, .acsCode0 = acsCode0, .acsCode1 = acsCode1, .acsCode2 = acsCode2},
        WithFootOffset);
    const Ref<Transform> holder = unitGO->GetTransform();
    holder->SetLocalPosition(Vector3{0});
    holder->SetLocalRotation(NoRotation);
    holder->SetLocalScale(Vector3{1});

    const std::vector<Ref<Animator>> animators = unitGO->GetComponentsInChildren<Animator>(Inactive::Include);
    // This waits for the build because the properties work on the objects under the holder. They
    // also get the current zoom now and need not wait for the next update.
    for (const Ref<SetMaterialProperty>& property : setMatPropList) {
        property->SetObject(unitGO);
        if (cameraCtrl)
            property->SetFieldView(cameraCtrl->fieldView);
    }
    // Only the first animator found plays the motions. If the build brought none, the controller
    // stays without an animator.
    if (motionCtrl && !animators.empty())
        motionCtrl->SetMotionClip(animators.front(), unitCode);
}

// The previous model's material copies and meshes go at once, before the next build loads.
void KigaeModelCtrl::FreeModel()
{
    for (const Ref<SkinnedMeshRenderer>& renderer :
         unitGO->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        for (const Asset<Material>& material : renderer->Materials()) {
            if (material)
                material->Unload();
        }
        if (const Asset<Mesh>& mesh = renderer->SharedMesh())
            mesh->Unload();
        // The renderer drops its reference as well, so it does not point at an unloaded mesh until
        // it is destroyed.
        renderer->SetSharedMesh({});
    }
    // Immediate destruction matters: LoadModel later searches the holder's children, inactive ones
    // included, and must not find the old animator first.
    for (const Ref<GameObject>& child : unitGO->Children())
        child->DestroyNow();
}

void KigaeModelCtrl::SetUpModel(const PostBuildCbParam& param)
{
    const Ref<GameObject> model = param.modelGO;
    const Ref<Transform> root = model->GetTransform();
    root->SetLocalPosition(Vector3{0});
    root->SetLocalRotation(NoRotation);
    root->SetLocalScale(Vector3{1});

    const OstrelAvatarEquipParam::EquipParts dress =
        param.avatarEquipParts_Dress.value_or(OstrelAvatarEquipParam::EquipParts{});
    AddChestCollider(model);
    SetEyeNode(model);
    SetArmNode(model, dress.kigaeArmRot);
    TakeLipsynch(model);
    // A costume value of 0 or more replaces the character's own, so 0 turns the springs off, while
    // a negative one falls back to the character's. Without unit data the fallback is 0.
    const float unitShake = param.avatarUnitParam ? param.avatarUnitParam->breastShake : 0;
    SetUpBreasts(model, dress.breastShakeOverwrite >= 0 ? dress.breastShakeOverwrite : unitShake);
}

void KigaeModelCtrl::SetUpBreasts(const Ref<GameObject>& model, float shake)
{
    if (!(shake > 0))
        return;
    AddBreastSprings(model, shake);
    SpringManagerOf(model)->Setup();
}

void KigaeModelCtrl::SetEyeNode(const Ref<GameObject>& model)
{
    eyeNode = NodeOf(model, EyeNodeName);
    neckNode = NodeOf(model, NeckNodeName);
    headNode = NodeOf(model, HeadNodeName);
    // The look-at needs all three bones. With one missing, UpdateEye returns early and the head
    // keeps its animated pose.
    if (!eyeNode || !neckNode || !headNode) {
        isEye = false;
        return;
    }
    // Only the head turns with the neck's offset.
    const Ref<GameObject> neck = neckNode->GetGameObject();
    if (neck->ChildCount() > 1) {
        const Ref<Transform> neckParent = neckNode->Parent();
        for (const Ref<GameObject>& child : neck->Children()) {
            if (child != headNode->GetGameObject() && neckParent)
                child->SetParent(neckParent->GetGameObject(), Placement::World);
        }
    }
    // The rest angles are the pose to which the eyes return as the look-at fades out.
    eyeRotBase = eyeNode->LocalEulerAngles();

    const Ref<Camera> camera = cameraCtrl ? cameraCtrl->UseCamera() : Ref<Camera>{};
    if (!camera)
        return;
    const std::vector<Ref<GameObject>> cameraChildren = camera->GetGameObject()->Children();
    // The camera's first child is the point she looks at. One created here is found again for the
    // next model, so no second one is added.
    if (!cameraChildren.empty()) {
        targetGO = cameraChildren.front();
    } else {
        targetGO = GameObject::Create(std::string(LookTargetName), camera->GetGameObject());
        targetGO->GetTransform()->SetLocalRotation(NoRotation);
        targetGO->GetTransform()->SetLocalPosition(LookTargetOffset);
    }
    // Starting the smoothed point on the target spares the new model a sweep of the eyes from an
    // old point.
    eyeTargetPos = targetGO->GetTransform()->Position();
    eyeRate = 0;
}

void KigaeModelCtrl::SetArmNode(const Ref<GameObject>& model, int inRot)
{
    armLNode = NodeOf(model, ArmLNodeName);
    armRNode = NodeOf(model, ArmRNodeName);
    armRot = inRot;
}

Task KigaeModelCtrl::ChangeModel(std::string unitCode, std::string cstCode, std::string motionCode, int afterIdx,
                                 std::string acs01Code, std::string acs02Code, std::string acs03Code,
                                 CallBackModelChange cbModelChange)
{
    isChange = true;
    SoundManager::PlaySound(std::string(SE_BankName), std::string(CloseCue), SoundManager::CH_SE);
    if (curtain) {
        co_await curtain->CoroutineClose();
        // The wait also ends if the curtain object disappears while it is closing.
        co_await WaitUntil([this] { return !curtain || !curtain->IsMove(); });
    }
    co_await LoadModel(unitCode, cstCode, motionCode, acs01Code, acs02Code, acs03Code);
    if (initModelPosition)
        initModelPosition();
    co_await WaitSeconds(PlaceWait);
    if (cbModelChange)
        co_await cbModelChange();
    // The motion starts after the callback and runs for a moment behind the curtain, so the
    // opening does not show her first pose.
    if (motionCtrl)
        motionCtrl->StartMotion(KigaeMotionCtrl::Type::After, afterIdx, {});
    co_await WaitSeconds(MotionWait);
    SoundManager::PlaySound(std::string(SE_BankName), std::string(OpenCue), SoundManager::CH_SE);
    // The opening is started but not awaited, so isChange drops while the curtain is still moving.
    if (curtain)
        Start(curtain->CoroutineOpen());
    isChange = false;
}

void KigaeModelCtrl::PauseMotion(bool pause)
{
    if (motionCtrl)
        motionCtrl->SetPause(pause);
}

void KigaeModelCtrl::SetEyeFlg(bool isFlg)
{
    // While the look-at is active only the fade direction changes, so a reversal continues from
    // the present eyeTime. From the off state the fade begins at zero.
    if (isEye) {
        eyeSet = isFlg ? 1 : -1;
        return;
    }
    eyeTime = 0;
    eyeRate = 0;
    isEye = isFlg;
    eyeSet = 1;
}

void KigaeModelCtrl::SetArmFlg(bool inFlg)
{
    armSet = inFlg ? 1 : -1;
}

void KigaeModelCtrl::OnLateUpdate()
{
    if (!isAdjust)
        return;
    UpdateEye();
    UpdateArm();
}

void KigaeModelCtrl::UpdateEye()
{
    if (!eyeNode || !neckNode || !headNode || !targetGO)
        return;
    if (!isMotionStop) {
        const float dt = Time::Delta();
        // The fade in holds eyeRate at 0 until eyeTime passes eyeStartRate, then stretches the
        // rest to reach 1: with a start of 0.2, a time of 0.6 gives 0.5. eyeStartRate must stay
        // below 1, since the divisor is 1 minus it.
        if (eyeSet > 0) {
            eyeTime = Clamp01(eyeTime + dt * eyeTimeScale * eyeSet);
            eyeRate = Clamp01((eyeTime - eyeStartRate) / (1 - eyeStartRate));
        } else {
            // Fading out runs at double speed and without the delay.
            eyeTime = Clamp01(eyeTime + 2 * dt * eyeTimeScale * eyeSet);
            eyeRate = eyeTime;
            // Clamping makes the exact comparison with 0 reliable. The eyes return to rest here,
            // while the neck and head only get zero as their goal and ease back in UpdateNeck.
            if (eyeTime == 0) {
                isEye = false;
                eyeNode->SetLocalEulerAngles(eyeRotBase);
                neckRot = Vector3{0};
                headRot = Vector3{0};
            }
        }
        eyeTargetPos = Lerp(eyeTargetPos, targetGO->GetTransform()->Position(), TargetSmoothing);
    }
    // This runs during a pause too, because the neck and head offsets must be added again to each
    // animated pose or the head would jump.
    UpdateNeck();
    UpdateEyeNode();
}

void KigaeModelCtrl::UpdateNeck()
{
    if (!neckNode || !headNode)
        return;
    if (isEye && !isMotionStop && unitGO && objRoot) {
        const Ref<Transform> holder = unitGO->GetTransform();
        const Vector3 neck = neckNode->Position();
        const Vector3 ahead = neck + holder->Forward();
        const Vector3 target{eyeTargetPos.x, eyeTargetPos.y - NeckLookDrop, eyeTargetPos.z};
        // At eyeRate 0 she looks straight ahead and at 1 at the lowered target, so the fade moves
        // the point she looks at.
        const Vector3 look = Lerp(ahead, target, eyeRate);
        const Vector3 toLook = ToEulerAngles(LookRotation(look - neck, WorldUp));
        const Vector3 d = objRoot->EulerAngles() - toLook;
        const float facing = FacingWeight(glm::dot(holder->Forward(), targetGO->GetTransform()->Forward()));
        // The side turn goes into the neck's local x and the up and down turn into the head's
        // local y, as whole-turn angles in which 350 means 10 the other way.
        neckRot = NeckOffset(Wrap360(d.y + 360), facing);
        headRot = HeadOffset(Wrap360(d.x + 360), facing);
    }
    neckRotTmp = LeapRot(neckRotTmp, neckRot, neckWaitRate);
    headRotTmp = LeapRot(headRotTmp, headRot, neckWaitRate);
    AddToLocalAngles(neckNode, neckRotTmp);
    AddToLocalAngles(headNode, headRotTmp);
}

void KigaeModelCtrl::UpdateEyeNode()
{
    if (!isEye || isMotionStop || !unitGO)
        return;
    const Ref<Transform> holder = unitGO->GetTransform();
    const Vector3 eye = eyeNode->Position();
    Vector3 ahead = holder->Position() + holder->Forward();
    // The point ahead is raised to eye height, so that looking ahead is level.
    ahead.y = eye.y;
    const Vector3 look = Lerp(ahead, eyeTargetPos, eyeRate);
    const Quaternion wanted = LookRotation(look - eye, WorldUp);
    eyeNode->SetRotation(Normalized(Engine::Lerp(eyeNode->Rotation(), wanted, EyeFollow)));

    eyeRotTmp = LeapRot(eyeRotTmp, EyeLimits(eyeNode->LocalEulerAngles()), eyeWaitRate);
    // This second step blends towards the rest angles: at eyeRate 0 the eyes are exactly at rest,
    // at 1 the limited look stays as it is.
    eyeRotTmp = LeapRot(eyeRotTmp, eyeRotBase, 1 - eyeRate);
    eyeNode->SetLocalEulerAngles(eyeRotTmp);
}

void KigaeModelCtrl::UpdateArm()
{
    if (!armLNode || !armRNode)
        return;
    // A pause stops the blend but not the offset, so lowered arms stay lowered: an armRot of 20 at
    // half blend still turns both by -10.
    if (!isMotionStop)
        armTime = Clamp01(armTime + Time::Delta() * ArmBlendSpeed * armSet);
    const float lowered = Lerp(0.0f, static_cast<float>(armRot), armTime);
    AddToLocalAngles(armLNode, {0, 0, -lowered});
    AddToLocalAngles(armRNode, {0, 0, -lowered});
}

void KigaeModelCtrl::motionStartCallBack(int idx)
{
    // Index 0 leaves the look-at as it is; higher indexes fade it out.
    if (idx >= 1)
        SetEyeFlg(false);
}

void KigaeModelCtrl::motionIdlStartAfterCallBack()
{
    armSet = -1;
}

void KigaeModelCtrl::motionIdlVargeCallBack()
{
    SetEyeFlg(true);
    armSet = 1;
}

Vector3 KigaeModelCtrl::LeapRot(Vector3 from, Vector3 to, float t)
{
    return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

float KigaeModelCtrl::FacingWeight(float forwardDot)
{
    // Rounding can push the dot product of two directions slightly past 1 or -1, so both ends are
    // caught. Between them the weight is linear, 0.5 when the directions are at right angles.
    if (forwardDot >= 1)
        return 0;
    if (forwardDot <= -1)
        return 1;
    return (1 - forwardDot) / 2;
}

Vector3 KigaeModelCtrl::NeckOffset(float yaw, float facing)
{
    // Squaring makes the neck give way sooner than the head as the camera moves round: at a facing
    // of 0.5, a yaw of 90 is held to 40 and weighted to 10, and a yaw of 300 is held to 320 and
    // becomes 350.
    const float weight = facing * facing;
    if (yaw < 180)
        return {weight * std::clamp(yaw, 0.0f, NeckYawLimit), 0, 0};
    return {360 - weight * (360 - std::clamp(yaw, 360 - NeckYawLimit, 360.0f)), 0, 0};
}

Vector3 KigaeModelCtrl::HeadOffset(float pitch, float facing)
{
    // Here the weight is not squared and the limit is 20 degrees: a pitch of 345 at a facing of
    // 0.5 gives 352.5. A result of 360 equals no turn, since LeapRot wraps the difference.
    if (pitch < 180)
        return {0, facing * std::clamp(pitch, 0.0f, HeadPitchLimit), 0};
    return {0, 360 - facing * (360 - std::clamp(pitch, 360 - HeadPitchLimit, 360.0f)), 0};
}

} // namespace VQX::Menu
