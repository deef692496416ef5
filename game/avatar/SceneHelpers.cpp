/*
 * Gives scene objects their small movements and effects: following, swaying, tweening, shaking,
 * sliding, and bending a chain of joints. Each component acts alone and is driven by the engine's
 * frame callbacks. The two followers, the end check of effects, the field of view and the joint
 * chain run in the late update, so they build on placements already set in that frame; the rest
 * run in the plain update. Offsets are added to a stored or freshly read base, so they do not pile
 * up from frame to frame; only the turn of ObjectOperation adds to itself. A follower whose target
 * is missing stays where it is.
 */
#include "game/avatar/SceneHelpers.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/avatar/Nodes.h"
#include "game/avatar/SmoothRandom.h"

namespace VQX {

VQX_COMPONENT(EffectUtil::TransformConnector, "VQX.EffectUtil.TransformConnector");
VQX_COMPONENT(EffectUtil::EffectController, "VQX.EffectUtil.EffectController");
VQX_COMPONENT(TracePosition, "VQX.TracePosition");
VQX_COMPONENT(BattleSimpleShadow, "VQX.BattleSimpleShadow");
VQX_COMPONENT(ShakeCam, "VQX.ShakeCam");
VQX_COMPONENT(ObjectOperation, "VQX.ObjectOperation");
VQX_COMPONENT(ScaleFovCamera, "VQX.ScaleFovCamera");
VQX_COMPONENT(SimpleTargetIK, "VQX.SimpleTargetIK");
VQX_COMPONENT(AR_MiniImageMove, "VQX.AR_MiniImageMove");

namespace EffectUtil {

void TransformConnector::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, srcTrans, posOffset, rotOffset, scl);
}

// The one scale serves all three axes. It replaces the object's own local scale and takes nothing
// from the source's.
void TransformConnector::Init(Ref<Transform> inSrcTrans, Vector3 inPosOfs, Vector3 inPosRot, float inScale)
{
    srcTrans = std::move(inSrcTrans);
    posOffset = inPosOfs;
    rotOffset = inPosRot;
    scl = Vector3(inScale);
}

void TransformConnector::OnLateUpdate()
{
    if (!srcTrans)
        return;
    Transform& own = *GetTransform();
    // The offset turns with the source: if the source's x axis points along the world's z, an
    // offset of (2, 0, 0) stands 2 along the world's z. The source's scale does not stretch it.
    own.SetPosition(srcTrans->Position() + srcTrans->Rotation() * posOffset);
    own.SetRotation(srcTrans->Rotation());
    // Must come after the world rotation is set: the angles read here are then the source's, seen
    // from this object's parent, and the offset goes on once. Without that line each frame would
    // add it again.
    own.SetLocalEulerAngles(own.LocalEulerAngles() + rotOffset);
    own.SetLocalScale(scl);
}

void EffectController::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, playEndSelfDestroyFlag, playEndSelfStopFlag);
}

// The object's own system is preferred over one on an active child. With neither, the effect
// counts as stopped and not alive, and Play and Stop do nothing.
void EffectController::OnCreate()
{
    topParticleSystem = GetComponent<ParticleSystem>();
    if (!topParticleSystem)
        topParticleSystem = GetGameObject()->GetComponentInChildren<ParticleSystem>(Inactive::Skip);
}

bool EffectController::IsAlive() const
{
    return topParticleSystem && topParticleSystem->IsAlive();
}

bool EffectController::isPlaying() const
{
    return topParticleSystem && topParticleSystem->IsPlaying();
}

bool EffectController::isStopped() const
{
    return !topParticleSystem || topParticleSystem->IsStopped();
}

void EffectController::Play(float inTime)
{
    if (topParticleSystem)
        topParticleSystem->Play(inTime);
}

void EffectController::Stop()
{
    if (topParticleSystem)
        topParticleSystem->Stop();
}

void EffectController::SelfDestroy()
{
    GetGameObject()->Destroy();
}

void EffectController::SetObjectLayer(int inLayer)
{
    EachNode(GetTransform(), [layer = inLayer](const Ref<Transform>& node) { node->GetGameObject()->SetLayer(layer); });
}

// Nodes without a renderer are passed over, so empty grouping objects may stand between the drawn
// ones.
void EffectController::SetRenderOrderInLayer(int inOrder)
{
    EachNode(GetTransform(), [order = inOrder](const Ref<Transform>& node) {
        if (const Ref<Renderer> renderer = node->GetGameObject()->GetComponent<Renderer>())
            renderer->SetSortingOrder(order);
    });
}

// The match is exact: any name but "UI", an empty one too, gives the default layer.
void EffectController::SetRenderSortLayerByName(std::string_view inLayerName)
{
    SetRenderSortLayerByID(inLayerName == "UI" ? static_cast<int>(SortingLayer::UI)
                                               : static_cast<int>(SortingLayer::Default));
}

void EffectController::SetRenderSortLayerByID(int inLayerID)
{
    // The engine knows two sorting layers; any other number is the default one.
    const SortingLayer layer =
        inLayerID == static_cast<int>(SortingLayer::UI) ? SortingLayer::UI : SortingLayer::Default;
    EachNode(GetTransform(), [layer](const Ref<Transform>& node) {
        if (const Ref<Renderer> renderer = node->GetGameObject()->GetComponent<Renderer>())
            renderer->SetSortingLayer(layer);
    });
}

// The flags are independent, and with both set the effect is stopped before its object goes. An
// effect without a particle system is never alive, so a set flag acts at its first late update.
void EffectController::OnLateUpdate()
{
    if (IsAlive())
        return;
    if (playEndSelfStopFlag)
        Stop();
    if (playEndSelfDestroyFlag)
        SelfDestroy();
}

} // namespace EffectUtil

void TracePosition::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, targetTrans);
}

void TracePosition::OnLateUpdate()
{
    if (!targetTrans)
        return;
    GetTransform()->SetPosition(targetTrans->Position());
    GetTransform()->SetLocalRotation(targetTrans->LocalRotation());
}

void BattleSimpleShadow::OnUpdate()
{
    if (!attachTransform)
        return;
    const Vector3 attached = attachTransform->Position();
    // A unit at (3, 5, 7) puts a shadow that stands at height 0.1 at (3, 0.1, 7), so a jump does
    // not lift it.
    GetTransform()->SetPosition({attached.x, GetTransform()->Position().y, attached.z});
}

namespace {

// A frame's worth of the sine's phase, per unit of speed.
constexpr float SineDegreesPerSecond = 100;
constexpr float FullTurn = 360;

} // namespace

void ObjectOperation::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, tweenTarget, rot, delayStartTime, sinMove, sinMoveSpeed, ease, loopType, tweenAddPos, tweenTime,
           pathType, pathList, pathObjList);
}

void ObjectOperation::OnStart()
{
    Start(Begin());
}

// Takes the base placement before the delay, so a move made by others while it waits does not
// shift the centre of the sway. OnUpdate does nothing until isRun is set at the end.
Task ObjectOperation::Begin()
{
    isRun = false;
    basePos = GetTransform()->Position();
    baseRot = GetTransform()->LocalRotation();
    if (delayStartTime > 0)
        co_await WaitSeconds(delayStartTime);
    StartTween();
    isRun = true;
}

// A tween needs a time above 0 and either an offset or some path; otherwise none is started. Both
// path targets are handled alike.
void ObjectOperation::StartTween()
{
    if (tweenTarget == TweenTarget::Simple && tweenAddPos != Vector3(0) && tweenTime > 0) {
        // The goal is counted from basePos and not from the place reached so far, so starting
        // again does not carry the object further away.
        twn = Tweens::Move(GetTransform(), basePos + tweenAddPos, tweenTime)
                  .SetEase(ease)
                  .SetLoops(Tween::Endless, loopType);
    } else if ((tweenTarget == TweenTarget::PathPosition || tweenTarget == TweenTarget::PathTransform) &&
               (!pathList.empty() || !pathObjList.empty()) && tweenTime > 0) {
        StartPathTween();
    }
}

// Relative points start from where it stands and begin again at the first; objects repeat by the loop type.
void ObjectOperation::StartPathTween()
{
    std::vector<Vector3> waypoints;
    Tween::LoopType loops = loopType;
    // Relative points win when both lists are filled. Each is counted from the place where the
    // object stands now, not from the point before it: from (1, 0, 0), the points (0, 2, 0) and
    // (0, 3, 0) become (1, 2, 0) and (1, 3, 0).
    if (!pathList.empty()) {
        const Vector3 from = GetTransform()->Position();
        for (const Vector3& point : pathList)
            waypoints.push_back(from + point);
        loops = Tween::LoopType::Restart;
    } else {
        for (const Ref<Transform>& node : pathObjList) {
            if (node)
                waypoints.push_back(node->Position());
        }
    }
    twn = Tweens::Path(GetTransform(), std::move(waypoints), tweenTime, pathType)
              .SetEase(ease)
              .SetLoops(Tween::Endless, loops);
}

void ObjectOperation::ReStartTween()
{
    // The running tween is ended first, or two endless tweens would move the same transform. The
    // base placement and the phase of the sway are kept.
    twn.Kill();
    twn = {};
    StartTween();
}

void ObjectOperation::OnUpdate()
{
    if (!isRun)
        return;
    // This turn is given per frame and not scaled by the frame's time, so a higher frame rate
    // turns the object faster.
    GetTransform()->Rotate(rot);
    if (sinMove != Vector3(0) && sinMoveSpeed > 0) {
        // At a speed of 1 the phase gains 100 degrees a second, so a full sway takes 3.6 seconds.
        // Wrapping at a full turn keeps the number small, and the sine does not change by it.
        sinCnt = std::fmod(sinCnt + Time::Delta() * SineDegreesPerSecond * sinMoveSpeed, FullTurn);
        GetTransform()->SetPosition(basePos + sinMove * std::sin(glm::radians(sinCnt)));
    }
}

void ShakeCam::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, positionShakeSpeed, positionShakeRange, rotationShakeSpeed, rotationShakeRange, type);
}

// The shake is laid on this stored placement each frame, so a later move of the object's local
// placement is overwritten, on the channels that the type shakes.
void ShakeCam::OnStart()
{
    position = GetTransform()->LocalPosition();
    initialRotation = GetTransform()->LocalRotation();
}

// The noise depends only on the clock and the speed, so shakes of equal speed move in step. Each
// value is scaled by its own axis's range: a noise of 0.5 with a range of 4 adds 2 to that angle.
void ShakeCam::OnUpdate()
{
    if (type == NoiseType::Position || type == NoiseType::Dual)
        GetTransform()->SetLocalPosition(position + SmoothRandom::GetVector3(positionShakeSpeed) * positionShakeRange);
    if (type == NoiseType::Rotation || type == NoiseType::Dual) {
        const Vector3 angles =
            ToEulerAngles(initialRotation) + SmoothRandom::GetVector3(rotationShakeSpeed) * rotationShakeRange;
        rotationQuat = FromEulerAngles(angles);
        GetTransform()->SetLocalRotation(rotationQuat);
    }
}

void ScaleFovCamera::OnCreate()
{
    _camera = GetGameObject()->GetComponentInChildren<Camera>(Inactive::Skip);
}

// Applies at once, so the new camera does not have to wait for the next late update to get its
// field of view.
void ScaleFovCamera::ResetCamera(Ref<Camera> inCamera)
{
    _camera = std::move(inCamera);
    Apply();
}

void ScaleFovCamera::OnLateUpdate()
{
    Apply();
}

void ScaleFovCamera::Apply()
{
    if (!_camera || !_camera->GetGameObject()->IsActiveInHierarchy() || !_camera->IsEnabled())
        return;
    // The scale is used as it is: a local z of 45 gives a field of view of 45.
    const float scale = GetTransform()->LocalScale().z;
    if (scale > 1)
        _camera->SetFieldOfView(scale);
}

namespace {

// Below this an axis gives no turn.
constexpr float ShortestAxis = 1e-6f;

} // namespace

void SimpleTargetIK::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, ikJointObj, ikJointNodeName, parentDepth, ikTargetObj, ikTargetNodeName);
}

// May be called again: the chain and its rest are then taken anew from the pose of that moment.
// Both objects are needed, while an empty node name means the object itself.
void SimpleTargetIK::SetJoint()
{
    if (!ikJointObj || !ikTargetObj) {
        DestroyComponentNow();
        return;
    }
    Ref<GameObject> jointObject = ikJointObj;
    if (!ikJointNodeName.empty() && !(jointObject = ikJointObj->FindDeep(ikJointNodeName, Inactive::Include))) {
        Log::Error("* SimpleIk No JointNode:{}", ikJointNodeName);
        DestroyComponentNow();
        return;
    }
    Ref<GameObject> targetObject = ikTargetObj;
    // Inactive nodes are skipped here, unlike in the search for the joint, so the target must be
    // active when this runs.
    if (!ikTargetNodeName.empty() && !(targetObject = ikTargetObj->FindDeep(ikTargetNodeName, Inactive::Skip))) {
        Log::Error("* SimpleIk No TargetNode:{}", ikTargetNodeName);
        DestroyComponentNow();
        return;
    }
    joint = jointObject->GetTransform();
    target = targetObject->GetTransform();
    chain = {joint};
    // The joint itself is already in the chain, so parentDepth counts ancestors: with 2, the sizes
    // 1 and 2 let one more in and the chain ends at three. A shorter hierarchy ends it sooner.
    for (Ref<Transform> parent = joint->Parent(); parent && std::ssize(chain) <= parentDepth; parent = parent->Parent())
        chain.push_back(parent);
    // Kept index for index with the chain, as OnLateUpdate reads both by one index.
    restRotations.clear();
    for (const Ref<Transform>& node : chain)
        restRotations.push_back(node->LocalRotation());
}

// Works in the ancestor's own space, so the turn is multiplied on the right of its local rotation.
// With the joint along x and the target along y, the axis is z and the turn a right angle, which
// brings the joint onto the line to the target.
void SimpleTargetIK::TurnTowards(Transform& ancestor) const
{
    const Vector3 toJoint = Normalized(ancestor.InverseTransformPoint(joint->Position()));
    const Vector3 toTarget = Normalized(ancestor.InverseTransformPoint(target->Position()));
    const Vector3 axis = glm::cross(toJoint, toTarget);
    // Directions that agree or are exactly opposed have no axis between them, and normalising a
    // zero one would spoil the rotation.
    if (glm::length(axis) < ShortestAxis)
        return;
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives no
    // number.
    const float angle = std::acos(Clamp(glm::dot(toJoint, toTarget), -1.0f, 1.0f));
    ancestor.SetLocalRotation(ancestor.LocalRotation() * glm::angleAxis(angle, glm::normalize(axis)));
}

void SimpleTargetIK::OnLateUpdate()
{
    if (!target || !joint)
        return;
    // Back to the rest first, so that each frame solves from the same pose and the turns of the
    // last frame do not add up.
    for (std::size_t index = chain.size(); index-- > 0;) {
        if (chain[index])
            chain[index]->SetLocalRotation(restRotations[index]);
    }
    for (int pass = 0; pass < Passes; ++pass) {
        // Starts at 1 because turning the joint would not move its own position. It goes from the
        // nearest ancestor outwards, and each turn shifts the joint for the next, which is why
        // several passes are made.
        for (std::size_t index = 1; index < chain.size(); ++index) {
            if (chain[index])
                TurnTowards(*chain[index]);
        }
    }
}

void AR_MiniImageMove::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, startMovePos, endMovePos, ImageSize, speed, initFlag, deleteTime);
}

// Counted from the start of the slide, not from its arrival: 10 units at a speed of 2 take 5
// seconds, so a deleteTime of 4 removes the object after 8 units.
Task AR_MiniImageMove::DeleteLater()
{
    co_await WaitSeconds(deleteTime);
    GetGameObject()->Destroy();
}

void AR_MiniImageMove::OnUpdate()
{
    // A request that is taken once: it waits until both points are set, then clears itself, so
    // that the removal is started a single time.
    if (initFlag && startMovePos && endMovePos) {
        startMovePos->SetPosition(Vector3(0));
        // Measured after the start point has been put at the origin, and kept for the whole slide.
        // The two positions themselves are read again each frame.
        twoPointBetweenDistance = glm::length(endMovePos->Position() - startMovePos->Position());
        Log::Info("始まり：{} {} {}", startMovePos->Position().x, startMovePos->Position().y,
                  startMovePos->Position().z);
        Log::Info("終わり：{} {} {}", endMovePos->Position().x, endMovePos->Position().y, endMovePos->Position().z);
        initFlag = false;
        moveFlag = true;
        moveStart = Time::Elapsed();
        Start(DeleteLater());
    }
    if (!moveFlag || !startMovePos || !endMovePos)
        return;
    const float elapsed = static_cast<float>(Time::Elapsed() - moveStart);
    // With a distance of 10 and a speed of 2, 2 seconds give 0.4 of the way. The clamp holds the
    // object at the end, and points that coincide count as arrived, which avoids a division by
    // zero.
    const float fraction =
        twoPointBetweenDistance > 0 ? Clamp(elapsed * speed / twoPointBetweenDistance, 0.0f, 1.0f) : 1.0f;
    GetTransform()->SetPosition(glm::mix(startMovePos->Position(), endMovePos->Position(), fraction));
}

} // namespace VQX
