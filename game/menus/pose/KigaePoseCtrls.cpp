/*
 * Plays and scrubs a character's motion for a pose screen, and builds her model and aims her neck,
 * head and eyes at a target. The motion component puts clips into an override controller and can
 * jump to a given frame. The model component clears its holder and awaits the build in LoadModel,
 * while SetUpModel finds a built model's joints and prepares arms and springs. SetLook records the
 * current pose before CalcNeck and CalcEye turn away from it, so the joints must be found first.
 * Each frame the camera distance sets the materials' field of view, and the arms are lowered in
 * the late update.
 */
#include "game/menus/pose/KigaePoseCtrls.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/avatar/SpringBone.h"
#include "game/core/run/Hosting.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/SetMaterialProperty.h"
#include "game/resources/bundles/AssetBundleManager.h"

#include <array>
#include <cmath>

namespace VQX::Menu {
namespace {

constexpr std::string_view HolderName = "root";
constexpr std::string_view ConfigName = "Config";
// The pose's springs take less of the shake than the dress-up's, and are stiffened after set-up.
constexpr float PoseShakeShare = 0.8f;
constexpr float StiffnessAfterSetup = 3;
// The share of the remaining turn that the eye node makes in one unforced CalcEye call; EyeLimits
// and eyeWaitRate then act on the result.
constexpr float EyeStepFree = 0.4f;
constexpr Vector3 WorldUp{0, 1, 0};

constexpr std::string_view ActionTrigger = "action";

// Leaves only the heading, so height differences do not count in the facing test. The vector needs
// some horizontal length, or nothing is left to normalise.
Vector3 Flat(Vector3 v)
{
    v.y = 0;
    return Normalized(v);
}

} // namespace

VQX_COMPONENT(KigaePoseMotionCtrl, "VQX.Menu.KigaePoseMotionCtrl");
VQX_COMPONENT(KigaePoseModelCtrl, "VQX.Menu.KigaePoseModelCtrl");

// Motion twin

void KigaePoseMotionCtrl::SetMotionClip(Asset<AnimatorController> inAnimCtrl, Ref<Animator> inAnim,
                                        const KigaeMotionDetail& inMotionIdle)
{
    // A null animator changes nothing: the earlier animator and its controller stay in use.
    if (!inAnim)
        return;
    baseAnim = std::move(inAnim);
    if (inAnimCtrl) {
        overrideController = AnimatorController::MakeOverride(inAnimCtrl);
        FillIdleSlot(inMotionIdle);
        // The action slot starts with the idle motion too, so both slots are filled before the
        // animator gets the controller.
        FillActionSlot(inMotionIdle);
        baseAnim->SetController(overrideController);
    }
    // A zero-length update evaluates the animator without advancing time, so the pose is there at
    // once and not a frame later.
    baseAnim->Update(0);
}

void KigaePoseMotionCtrl::StartMotion(const KigaeMotionDetail& inMotion)
{
    // Needs an earlier SetMotionClip with a controller; without one there is no action slot to
    // play from, and the call does nothing.
    if (!baseAnim || !overrideController)
        return;
    StartAction(inMotion, Resume::ByNameThenEvaluate, ActionTrigger, actionStateName);
    TakeMixPoints(inMotion, DefMotionStartTime, DefMotionEndTime);
}

void KigaePoseMotionCtrl::OnMotionEnd()
{
    if (callBackMotionEnd)
        callBackMotionEnd();
}

// The length of whichever state is current on layer 0, idle or action. It is 0 without an
// animator, which the frame calculations below take as a clip with no frames.
float KigaePoseMotionCtrl::PlayingClipLength()
{
    return baseAnim ? baseAnim->GetCurrentAnimatorStateInfo(0).length : 0;
}

// Rounds a normalized time up to a frame boundary by stepping from 0. In a clip of 30 frames the
// step is 1/30, so 0.05 passes 0.033 and stops at about 0.067. A value of 0 or less, or a clip
// without length, gives 0; values above 1 are not capped.
float KigaePoseMotionCtrl::FrameBoundary(float value, float clipLength)
{
    const float frames = ClipFrameRate * clipLength;
    const float step = frames > 0 ? 1 / frames : 0;
    float t = 0;
    while (step > 0 && t < value)
        t += step;
    return t;
}

void KigaePoseMotionCtrl::NormalizedTime(float value)
{
    PlayAction(FrameBoundary(value, PlayingClipLength()));
}

// Turns a frame number into a share of the clip: frame 15 of 30 plays from 0.5. A clip without
// length plays from 0.
void KigaePoseMotionCtrl::SetFrame(int inFrame)
{
    const float frames = ClipFrameRate * PlayingClipLength();
    PlayAction(frames > 0 ? inFrame / frames : 0);
}

void KigaePoseMotionCtrl::PlayAction(float normalizedTime)
{
    if (!baseAnim)
        return;
    // Play only chooses the state and time; the update by 0 after it poses the model now, which
    // scrubbing relies on.
    baseAnim->Play(std::string(actionStateName), 0, normalizedTime);
    baseAnim->Update(0);
}

std::string KigaePoseMotionCtrl::MotionName() const
{
    const Asset<AnimationClip> clip = ActionClip();
    return clip ? clip->Name() : std::string{};
}

// Before the animators, so that what it reports is this frame's state.
void KigaePoseMotionCtrl::OnUpdate()
{
    if (!baseAnim)
        return;
    anmStateInfo = baseAnim->GetCurrentAnimatorStateInfo(0);
    WatchState(anmStateInfo);
}

// Any state other than the action state is reported as idle.
int KigaePoseMotionCtrl::StateValueOf(const AnimatorStateInfo& state) const
{
    return static_cast<int>(state.IsName(actionStateName) ? MotionState::action : MotionState::idl);
}

// Model twin

void KigaePoseModelCtrl::ListFields(Fields& fields)
{
    KigaeModelCtrlBase::ListFields(fields);
    FIELDS(fields, CamDisMin, CamDisMax, CamFovMin, CamFovMax, armSet, targetGO, targetNodeName);
}

void KigaePoseModelCtrl::OnCreate()
{
    Wake();
}

// LoadModel calls this as well as OnCreate, so a load that comes first still finds its holder, and
// the flag keeps a second holder from being created.
void KigaePoseModelCtrl::Wake()
{
    if (std::exchange(isAwake, true))
        return;
    unitGO = GameObject::Create(std::string(HolderName), GetGameObject());
    objRoot = unitGO->GetTransform();
    objRoot->SetLocalPosition(Vector3{0});
    objRoot->SetLocalScale(Vector3{1});
    topGO = GetGameObject();
    setMatPropList = GetComponents<SetMaterialProperty>();
    motionCtrl = GetComponent<KigaePoseMotionCtrl>();
    if (motionCtrl) {
        // This twin has nothing to do at the motions' marks; the hooks stay for the scenes that listen.
        motionCtrl->callBackStartMotion = [](int) {};
        motionCtrl->callBackStartIdleVerge = [] {};
        motionCtrl->callBackStartIdleStartAfter = [] {};
    }
    if (const Ref<GameObject> config = Scenes::FindDeep(ConfigName))
        renderConfig = config->GetComponent<AvatarRenderConfig>();
}

// A pose scene opened by itself aims the preview character that stands in the slot.
void KigaePoseModelCtrl::OnStart()
{
    if (!GameManager::HubObject())
        Start(StartPreview());
}

// The preview character is built by its own component; she is aimed once her joints stand.
Task KigaePoseModelCtrl::StartPreview()
{
    Log::Info("* Start:{}", topGO->Name());
    const std::vector<Ref<GameObject>> children = topGO->Children();
    // The holder made in Wake is a child too, so the preview is the first child that is not the
    // holder.
    const auto preview =
        std::ranges::find_if(children, [this](const Ref<GameObject>& child) { return child != unitGO; });
    if (preview == children.end())
        co_return;
    // From here unitGO is the preview and no longer the empty holder, so the aiming takes its
    // forward direction from her.
    unitGO = *preview;
    // The wait also ends when the preview goes away, which is why unitGO is tested again after it.
    co_await WaitUntil([this] { return !unitGO || unitGO->FindDeep(NeckNodeName, Inactive::Include); });
    if (!unitGO)
        co_return;
    FindNodes(unitGO);
    if (!eyeNode || !neckNode || !headNode)
        isEye = false;
    // The neck's children are moved and the base rotations stored before SetLook turns the joints;
    // otherwise the bases would hold the aimed pose.
    SetEyeNode();
    SetLook();
}

void KigaePoseModelCtrl::FindNodes(const Ref<GameObject>& model)
{
    eyeNode = NodeOf(model, EyeNodeName);
    neckNode = NodeOf(model, NeckNodeName);
    headNode = NodeOf(model, HeadNodeName);
    chestNode = NodeOf(model, ChestNodeName);
    armLNode = NodeOf(model, ArmLNodeName);
    armRNode = NodeOf(model, ArmRNodeName);
}

// Maps distance linearly to field of view and holds it at both ends. With distances 2 to 6 and
// views 20 to 40, a distance of 3 is a quarter of the way and gives 25. Equal distance limits give
// CamFovMin instead of a division by zero.
float KigaePoseModelCtrl::FieldViewAt(float horizontalDistance) const
{
    const float range = CamDisMax - CamDisMin;
    const float t = range != 0 ? Clamp01((horizontalDistance - CamDisMin) / range) : 0;
    return Lerp(CamFovMin, CamFovMax, t);
}

void KigaePoseModelCtrl::OnUpdate()
{
    if (setMatPropList.empty() || !cameraCtrl || !cameraCtrl->UseCamera())
        return;
    Vector3 offset = cameraCtrl->UseCamera()->GetTransform()->Position() - GetTransform()->Position();
    // Only the ground distance counts, so raising or lowering the camera leaves the field of view
    // alone.
    offset.y = 0;
    camDis2 = glm::length(offset);
    camFov = FieldViewAt(camDis2);
    for (const Ref<SetMaterialProperty>& property : setMatPropList) {
        if (property)
            property->SetFieldView(camFov);
    }
}

// The arms are keyed by the pose, so the offset starts from the animated angle every frame.
void KigaePoseModelCtrl::OnLateUpdate()
{
    if (!eyeNode || !neckNode || !headNode || !armLNode || !armRNode)
        return;
    const float lowered = armSet ? static_cast<float>(armRot) : 0;
    if (lowered == 0)
        return;
    // Both arms lose the same angle about their local z axis: 30 degrees with an armRot of 10
    // becomes 20. On a joint that no pose rewrites, the subtraction would add up from frame to
    // frame.
    for (const Ref<Transform>& arm : {armLNode, armRNode})
        arm->SetLocalEulerAngles(arm->LocalEulerAngles() - Vector3{0, 0, lowered});
}

// The codes are taken by value, so they live in the coroutine's frame and stay valid across the
// wait.
Task KigaePoseModelCtrl::LoadModel(std::string unitCode, std::string cstCode, std::string acsCode0,
                                   std::string acsCode1, std::string acsCode2, std::string wpnCode)
{
    Wake();
    if (!unitGO) {
        Log::Error("Error : UnitGO is Null  unitCode:{} cst:{}", unitCode, cstCode);
        co_return;
    }
    // The old model is removed before the build is awaited, so the new one does not join it under
    // the holder.
    for (const Ref<GameObject>& child : unitGO->Children())
        child->DestroyNow();

    constexpr bool NoFootOffset = true;
    co_await BuildUnit({.unitCode = unitCode,
                        .cstCode = cstCode,
                        .acsCode0 = acsCode0,
                        .acsCode1 = acsCode1,
                        .acsCode2 = acsCode2,
                        .wepCode = wpnCode},
                       NoFootOffset);
    // Done after the build, when the holder has the new model under it.
    for (const Ref<SetMaterialProperty>& property : setMatPropList)
        property->SetObject(unitGO);
}

void KigaePoseModelCtrl::SetUpModel(const PostBuildCbParam& param)
{
    const Ref<GameObject> model = param.modelGO;
    const Ref<Transform> root = model->GetTransform();
    // Centres the model on the holder but keeps the height it was built with.
    root->SetLocalPosition({0, root->LocalPosition().y, 0});
    root->SetLocalRotation(NoRotation);
    root->SetLocalScale(Vector3{1});
    modelGO = model;

    AddChestCollider(model);
    const Ref<GameObject> head = model->FindDeep(HeadNodeName, Inactive::Include);
    headGO = head;
    FindNodes(model);
    SetEyeNode();
    const OstrelAvatarEquipParam::EquipParts dress =
        param.avatarEquipParts_Dress.value_or(OstrelAvatarEquipParam::EquipParts{});
    armRot = dress.kigaeArmRot;
    TakeLipsynch(model);
    const float unitShake = param.avatarUnitParam ? param.avatarUnitParam->breastShake : 0;
    // A dress value of 0 or more replaces the unit's own, so 0 turns the springs off, while a
    // negative one falls back to the unit. With -1 and a unit shake of 0.5, the springs get 0.5 *
    // 0.8 = 0.4.
    SetUpBreasts(model, dress.breastShakeOverwrite >= 0 ? dress.breastShakeOverwrite : unitShake);
}

// Only the head turns with the neck: its other children move up to the neck's parent.
void KigaePoseModelCtrl::SetEyeNode()
{
    Log::Info("* SetEyeNode:{}", topGO->Name());
    if (!neckNode || !headNode)
        return;
    const Ref<GameObject> neck = neckNode->GetGameObject();
    const Ref<Transform> neckParent = neckNode->Parent();
    for (const Ref<GameObject>& child : neck->Children()) {
        if (child != headNode->GetGameObject() && neckParent)
            child->SetParent(neckParent->GetGameObject(), Placement::World);
    }
    ResetNodeRot();
}

// Takes the joints' present rotations as the bases. With eyeRate at 0, unforced aiming looks
// straight ahead until the rate rises again. Without neck or head nothing is reset.
void KigaePoseModelCtrl::ResetNodeRot()
{
    if (!neckNode || !headNode)
        return;
    if (eyeNode)
        eyeRotBase = eyeNode->LocalEulerAngles();
    eyeRate = 0;
    neckRotBase = neckNode->LocalRotation();
    headRotBase = headNode->LocalRotation();
}

void KigaePoseModelCtrl::SetUpBreasts(const Ref<GameObject>& model, float shake)
{
    if (shake > 0)
        AddBreastSprings(model, shake * PoseShakeShare);
    const Ref<SpringManager> manager = SpringManagerOf(model);
    if (shake > 0)
        manager->Setup();
    for (const Ref<SpringBone>& bone : manager->springBones) {
        // Multiplies whatever stiffness the bone has now, so a second pass over the same bones
        // would make 1 into 3 and then 9.
        if (bone)
            bone->stiffnessForce *= StiffnessAfterSetup;
    }
}

void KigaePoseModelCtrl::SetEyeTarget(Ref<GameObject> inObj, const std::string& inNodeName)
{
    isEye = bool(inObj);
    if (inObj && !inNodeName.empty()) {
        // If the named node is not found, the object itself remains the target.
        if (const Ref<GameObject> node = inObj->FindDeep(inNodeName, Inactive::Include))
            inObj = node;
    }
    targetGO = inObj;
    // The position is copied here, so a target that moves later is not followed until eyeTargetPos
    // is set again.
    eyeTargetPos = targetGO ? targetGO->GetTransform()->Position() : Vector3{0};
}

void KigaePoseModelCtrl::SetLook()
{
    if (!targetGO)
        return;
    if (neckNode) {
        // The joint's forward axis is negated to get the facing direction, as CalcNeck does for
        // the chest. Direction and rotation are recorded together, because AimedRotation turns the
        // one and applies that turn to the other.
        neckForward = -neckNode->Forward();
        neckRotateMotion = neckNode->Rotation();
    }
    if (headNode) {
        headForward = -headNode->Forward();
        headRotateMotion = headNode->Rotation();
    }
    SetEyeTarget(targetGO, targetNodeName);
    // Forced calls use full weight and no easing, so nothing of an earlier smoothed rotation
    // remains.
    CalcNeck(true);
    CalcEye(true);
}

// Limits a tilt between 0 and 180 degrees to the animated tilt plus the cap; angles from 180 up,
// which are tilts the other way, pass unchanged. With a cap of 30 and an animated 10, a wanted 60
// becomes 40 and 350 stays 350. The remainder handles the wrap: an animated 350 gives a limit of
// 20.
float KigaePoseModelCtrl::CapAngle(float wanted, float animated, float cap)
{
    const float most = std::fmod(animated + cap, 360.0f);
    if (wanted > 0 && wanted < 180)
        return std::min(wanted, most);
    return wanted;
}

// Maps the cosine between two headings to 0 for opposite, 0.5 for sideways and 1 for the same way.
// The end cases also catch a dot product that rounding pushed past 1 or -1.
float KigaePoseModelCtrl::FacingWeight(float dot)
{
    if (dot <= -1)
        return 0;
    if (dot >= 1)
        return 1;
    return (dot + 1) / 2;
}

Quaternion KigaePoseModelCtrl::AimedRotation(const Ref<Transform>& /*node*/, Vector3 forward, Quaternion motion,
                                             Vector3 dir, float cap) const
{
    const Quaternion turned = FromToRotation(forward, dir) * motion;
    Vector3 angles = ToEulerAngles(turned);
    // Only the x angle is capped here; a turn to the side is held back by the facing weight in
    // CalcNeck.
    angles.x = CapAngle(angles.x, ToEulerAngles(motion).x, cap);
    return FromEulerAngles(angles);
}

// Without the chest the facing weight is unknown: the neck and head keep their animated turn.
void KigaePoseModelCtrl::CalcNeck(bool isForced)
{
    if (!neckNode || !headNode || !chestNode || !unitGO)
        return;
    const float r = isForced ? 1 : eyeRate;
    const Vector3 neck = neckNode->Position();
    const Vector3 ahead = neck + unitGO->GetTransform()->Forward();
    // The rate slides the aim point from one unit ahead of the neck at 0 to the target at 1. Neck
    // and head share this direction, measured from the neck.
    const Vector3 dir = Normalized(Lerp(ahead, eyeTargetPos, r) - neck);

    neckRotate = AimedRotation(neckNode, neckForward, neckRotateMotion, dir, NeckCap);
    headRotate = AimedRotation(headNode, headForward, headRotateMotion, dir, HeadCap);

    // Squaring makes the turn fade quickly as the target leaves the chest's front: straight ahead
    // keeps all of it, sideways 0.5 * 0.5 = 0.25, and directly behind none, which leaves the
    // animated rotation.
    const float h = FacingWeight(glm::dot(Flat(-chestNode->Forward()), Flat(dir)));
    neckRotate = Slerp(neckRotateMotion, neckRotate, h * h);
    headRotate = Slerp(headRotateMotion, headRotate, h * h);

    const float k = isForced ? 1 : neckWaitRate;
    // The Tmp rotations carry the smoothed state from call to call, each moving by the share k
    // towards the new aim.
    neckRotateTmp = Slerp(neckRotateTmp, neckRotate, k);
    headRotateTmp = Slerp(headRotateTmp, headRotate, k);
    // The neck is set first: the head hangs below it, so turning the neck afterwards would carry
    // the head off its aim.
    neckNode->SetRotation(neckRotateTmp);
    headNode->SetRotation(headRotateTmp);
}

void KigaePoseModelCtrl::CalcEye(bool isForced)
{
    if (!eyeNode || !unitGO)
        return;
    const float r = isForced ? 1 : eyeRate;
    const Ref<Transform> holder = unitGO->GetTransform();
    const Vector3 eye = eyeNode->Position();
    Vector3 ahead = holder->Position() + holder->Forward();
    // The resting point is raised to the eyes' height, so looking ahead is level.
    ahead.y = eye.y;
    const Vector3 look = Lerp(ahead, eyeTargetPos, r);
    const Quaternion wanted = LookRotation(look - eye, WorldUp);
    eyeNode->SetRotation(Normalized(Engine::Lerp(eyeNode->Rotation(), wanted, isForced ? 1 : EyeStepFree)));

    // The world rotation is set first so that its local angles can be read back and limited. The
    // limited angles are then eased in from the last result and overwrite that rotation.
    eyeRotTmp = KigaeModelCtrl::LeapRot(eyeRotTmp, EyeLimits(eyeNode->LocalEulerAngles()), isForced ? 1 : eyeWaitRate);
    eyeNode->SetLocalEulerAngles(eyeRotTmp);
}

void KigaePoseModelCtrl::PauseMotion(bool pause)
{
    if (motionCtrl)
        motionCtrl->SetPause(pause);
}

} // namespace VQX::Menu
