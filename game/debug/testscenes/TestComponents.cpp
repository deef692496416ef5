/*
 * Poses an animator by hand, draws a skeleton with line renderers and logs an object's
 * destruction; the three components share no state. IKTest advances its own clock in a coroutine,
 * while OnAnimatorIK supplies the left hand's goal. DebugViewBones walks the hierarchy in each
 * late update, taking lines from a pool that grows on demand, and then switches off those left
 * over.
 */
#include "game/debug/testscenes/TestComponents.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/graphics/particles/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace VQX::Dbg {
namespace {

constexpr Color Bone{1, 1, 1, 1};
constexpr Color AxisX{1, 0, 0, 1};
constexpr Color AxisY{0, 1, 0, 1};
constexpr Color AxisZ{0, 0, 1, 1};
constexpr float LineWidth = 0.003f;

} // namespace

VQX_COMPONENT(IKTest, "VQX.Dbg.IKTest");
VQX_COMPONENT(DebugViewBones, "VQX.Dbg.DebugViewBones");
VQX_COMPONENT(CheckDestroy, "VQX.Dbg.CheckDestroy");

// IKTest

void IKTest::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, leftHandIKTarget, ikWeight);
}

void IKTest::OnStart()
{
    animator = GetComponent<Animator>();
    Start(MyCoroutineFunc());
}

Task IKTest::MyCoroutineFunc()
{
    for (;;) {
        ++counter;
        Log::Info("MyCoroutineFunc:{}", counter);
        const float t = curTime + Time::Delta();
        UpdateInFixedTime(t);
        // Tested after the call, because UpdateInFixedTime stores `t` in curTime and would
        // overwrite an earlier reset. The step that passes 3 s is still shown once.
        if (t > Loop)
            curTime = 0;
        co_await NextFrame();
    }
}

// Rounds down to a whole frame: 0.05 s gives 1.5, so frame 1 is shown, at 1/30 s. curTime keeps
// the unrounded time, so that steps shorter than a frame still add up.
int IKTest::UpdateInFixedTime(float time)
{
    curTime = time;
    const int frame = static_cast<int>(time * FrameRate);
    if (!animator)
        return frame;
    // The speed is 1 only while the pose is set; Update(0) applies it with no time passing, and
    // speed 0 then keeps the animator from running on by itself.
    animator->SetSpeed(1);
    animator->PlayInFixedTime(stateNameHash, 0, static_cast<float>(frame) / FrameRate);
    animator->Update(0);
    animator->SetSpeed(0);
    return frame;
}

void IKTest::OnAnimatorIK(Animator& ikAnimator)
{
    if (!leftHandIKTarget)
        return;
    ikAnimator.SetIKPositionWeight(AvatarIKGoal::LeftHand, ikWeight);
    ikAnimator.SetIKRotationWeight(AvatarIKGoal::LeftHand, ikWeight);
    ikAnimator.SetIKPosition(AvatarIKGoal::LeftHand, leftHandIKTarget->Position());
    ikAnimator.SetIKRotation(AvatarIKGoal::LeftHand, leftHandIKTarget->Rotation());
}

// DebugViewBones

void DebugViewBones::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, dispRate, isDrawAxis);
}

// After the animation, so that the lines show this frame's pose.
void DebugViewBones::OnLateUpdate()
{
#ifdef VANTRELL_DEV
    used = 0;
    DrawBoneHierarchy(GetTransform());
    for (std::size_t index = static_cast<std::size_t>(used); index < lines.size(); ++index)
        lines[index]->SetEnabled(false);
#endif
}

void DebugViewBones::OnDisable()
{
    for (const Ref<LineRenderer>& line : lines)
        line->SetEnabled(false);
    used = 0;
}

void DebugViewBones::DrawBoneHierarchy(const Ref<Transform>& t)
{
    for (const Ref<GameObject>& child : t->GetGameObject()->Children()) {
        // The pooled lines hang below this object too; walking into them would draw them as bones
        // and ask for more lines in each pass.
        if (child == linesRoot)
            continue;
        const Ref<Transform> c = child->GetTransform();
        const Vector3 parent = t->Position();
        const Vector3 joint = c->Position();
        // Both ends are blends of the two joints: with dispRate 0.05, a parent at 0 and a joint at
        // 1, the line runs from 0.95 to 0.05.
        DrawLine(parent * dispRate + joint * (1 - dispRate), parent * (1 - dispRate) + joint * dispRate, Bone);
        DrawCube(joint, JointSize, Bone);
        if (isDrawAxis) {
            DrawLine(joint, joint + c->Rotation() * Vector3{AxisLength, 0, 0}, AxisX);
            DrawLine(joint, joint + c->Rotation() * Vector3{0, AxisLength, 0}, AxisY);
            DrawLine(joint, joint + c->Rotation() * Vector3{0, 0, AxisLength}, AxisZ);
        }
        DrawBoneHierarchy(c);
    }
}

void DebugViewBones::DrawLine(Vector3 from, Vector3 to, Color col)
{
    const Ref<LineRenderer> line = NextLine();
    line->SetPositions({from, to});
    line->SetWidths(LineWidth, LineWidth);
    line->SetColors(col, col);
}

// A cube seen from any side is drawn as a band as wide as it is long.
void DebugViewBones::DrawCube(Vector3 center, float len, Color col)
{
    const Ref<LineRenderer> line = NextLine();
    line->SetPositions({center - Vector3{0, len / 2, 0}, center + Vector3{0, len / 2, 0}});
    line->SetWidths(len, len);
    line->SetColors(col, col);
}

Ref<LineRenderer> DebugViewBones::NextLine()
{
    if (!linesRoot)
        linesRoot = GameObject::Create("DebugViewBones_Lines", GetGameObject());
    // `used` never exceeds the pool's size, so a new line is needed only when the two are equal.
    if (used == static_cast<int>(lines.size())) {
        const Ref<LineRenderer> line = GameObject::Create("Line", linesRoot)->AddComponent<LineRenderer>();
        line->SetOverGeometry(true);
        lines.push_back(line);
    }
    const Ref<LineRenderer> line = lines[static_cast<std::size_t>(used++)];
    line->SetEnabled(true);
    return line;
}

// CheckDestroy

void CheckDestroy::OnDestroy()
{
    Log::Info("____Destroy : {}", GetGameObject()->Name());
}

} // namespace VQX::Dbg
