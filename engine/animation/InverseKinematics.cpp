#include "engine/animation/InverseKinematics.h"

#include "engine/base/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr float HalfTurn = 180;

// The angle between two directions of unit length, in radians.
float AngleBetween(Vector3 a, Vector3 b)
{
    return std::acos(Clamp(glm::dot(a, b), -1.0f, 1.0f));
}

// The direction of an axis, or none for one too short to have a direction.
std::optional<Vector3> AxisOf(Vector3 axis)
{
    const float length = glm::length(axis);
    if (!(length >= IK::ShortestAxis))
        return std::nullopt;
    return axis / length;
}

// Turns a bone in the world, keeping everything below it in place relative to it.
void TurnInWorld(Transform& bone, Quaternion turn)
{
    bone.SetRotation(Normalized(turn * bone.Rotation()));
}

Ref<Transform> BoneNamed(GameObject& root, const std::string& name)
{
    const Ref<GameObject> found = name.empty() ? nullptr : root.FindDeep(name);
    return found ? found->GetTransform() : nullptr;
}

// The share of the remaining turn that each of `count` bones in a row takes, so that together they take `total`.
float ShareEach(float total, int count)
{
    return 1 - std::pow(1 - Clamp01(total), 1.0f / static_cast<float>(count));
}

} // namespace

namespace IK {

void TurnToward(Transform& pivot, Vector3 from, Vector3 to, float weight)
{
    const Vector3 current = Normalized(pivot.InverseTransformPoint(from));
    const Vector3 wanted = Normalized(pivot.InverseTransformPoint(to));
    if (const auto axis = AxisOf(glm::cross(current, wanted)))
        pivot.SetLocalRotation(
            Normalized(pivot.LocalRotation() * glm::angleAxis(AngleBetween(current, wanted) * weight, *axis)));
}

void SolveTwoBone(Transform& upper, Transform& lower, Transform& end, Vector3 target, float weight)
{
    const Vector3 a = upper.Position();
    const Vector3 b = lower.Position();
    const Vector3 c = end.Position();
    const Vector3 t = glm::mix(c, target, Clamp01(weight));
    const float upperLength = glm::distance(a, b);
    const float lowerLength = glm::distance(b, c);
    if (upperLength < ShortestDirection || lowerLength < ShortestDirection)
        return;

    // Bend at the middle joint until the limb spans the distance to the target, as far as it can.
    constexpr float Slack = 1e-4f;
    const float reach = Clamp(glm::distance(a, t), Slack, upperLength + lowerLength - Slack);
    const float atUpperNow = AngleBetween(Normalized(c - a), Normalized(b - a));
    const float atLowerNow = AngleBetween(Normalized(a - b), Normalized(c - b));
    const float atUpper = std::acos(
        Clamp((lowerLength * lowerLength - upperLength * upperLength - reach * reach) / (-2 * upperLength * reach),
              -1.0f, 1.0f));
    const float atLower = std::acos(Clamp((reach * reach - upperLength * upperLength - lowerLength * lowerLength) /
                                              (-2 * upperLength * lowerLength),
                                          -1.0f, 1.0f));
    if (const auto axis = AxisOf(glm::cross(c - a, b - a))) {
        TurnInWorld(upper, glm::angleAxis(atUpper - atUpperNow, *axis));
        TurnInWorld(lower, glm::angleAxis(atLower - atLowerNow, *axis));
    }

    // Then swing the whole limb onto the target.
    const Vector3 toEnd = Normalized(end.Position() - a);
    const Vector3 toTarget = Normalized(t - a);
    if (const auto axis = AxisOf(glm::cross(toEnd, toTarget)))
        TurnInWorld(upper, glm::angleAxis(AngleBetween(toEnd, toTarget), *axis));
}

} // namespace IK

void HumanBoneNames::ListFields(Fields& fields)
{
    FIELDS(fields, spine, chest, neck, head, leftEye, rightEye, leftUpperArm, leftLowerArm, leftHand, rightUpperArm,
           rightLowerArm, rightHand);
}

void HumanIK::Bind(GameObject& root, const HumanBoneNames& names)
{
    const Vector3 forward = root.GetTransform()->Forward();
    const auto look = [&](const std::string& name) {
        const Ref<Transform> bone = BoneNamed(root, name);
        return LookBone{bone, bone ? bone->InverseTransformDirection(forward) : Vector3(0, 0, 1)};
    };
    body[0] = look(names.spine);
    body[1] = look(names.chest);
    head[0] = look(names.neck);
    head[1] = look(names.head);
    eyes[0] = look(names.leftEye);
    eyes[1] = look(names.rightEye);
    leftArm = {BoneNamed(root, names.leftUpperArm), BoneNamed(root, names.leftLowerArm),
               BoneNamed(root, names.leftHand)};
    rightArm = {BoneNamed(root, names.rightUpperArm), BoneNamed(root, names.rightLowerArm),
                BoneNamed(root, names.rightHand)};
    isBound = true;
}

void HumanIK::Apply()
{
    if (lookAt.weight > 0)
        ApplyLookAt();
    ApplyGoal(leftArm, leftHand);
    ApplyGoal(rightArm, rightHand);
}

// The body takes its share of the turn first, then the neck and head theirs of what is left; the eyes look at the
// target from where that leaves them. The clamp limits the whole turn, measured at the head, to a part of half a turn.
void HumanIK::ApplyLookAt()
{
    const LookBone* measure = head[1].bone ? &head[1] : head[0].bone ? &head[0] : body[1].bone ? &body[1] : &body[0];
    if (!measure->bone)
        return;
    const Vector3 facing = Normalized(measure->bone->TransformDirection(measure->forward));
    const Vector3 wanted = Normalized(lookAt.position - measure->bone->Position());
    const float angle = glm::degrees(AngleBetween(facing, wanted));
    const float limit = HalfTurn * (1 - Clamp01(lookAt.clamp));
    const float weight = Clamp01(lookAt.weight) * (angle > limit ? limit / angle : 1);

    const auto turnRow = [this](LookBone(&row)[2], float total) {
        int count = 0;
        for (const LookBone& bone : row)
            count += bone.bone ? 1 : 0;
        for (LookBone& bone : row) {
            if (!bone.bone)
                continue;
            const Vector3 now = bone.bone->TransformDirection(bone.forward);
            const float share = ShareEach(total, count);
            TurnInWorld(*bone.bone,
                        Slerp(NoRotation, FromToRotation(now, lookAt.position - bone.bone->Position()), share));
        }
    };
    turnRow(body, weight * Clamp01(lookAt.body));
    turnRow(head, weight * Clamp01(lookAt.head));
    for (LookBone& eye : eyes) {
        if (!eye.bone)
            continue;
        const Vector3 now = eye.bone->TransformDirection(eye.forward);
        const Quaternion turn = FromToRotation(now, lookAt.position - eye.bone->Position());
        TurnInWorld(*eye.bone, Slerp(NoRotation, turn, weight * Clamp01(lookAt.eyes)));
    }
}

void HumanIK::ApplyGoal(const Limb& limb, const Goal& goal)
{
    if (!limb.upper || !limb.lower || !limb.end)
        return;
    if (goal.positionWeight > 0)
        IK::SolveTwoBone(*limb.upper, *limb.lower, *limb.end, goal.position, goal.positionWeight);
    if (goal.rotationWeight > 0)
        limb.end->SetRotation(Slerp(limb.end->Rotation(), goal.rotation, goal.rotationWeight));
}

} // namespace Engine
