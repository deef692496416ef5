#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class LineRenderer;
}

// Small components that test scenes carry.
namespace VQX::Dbg {

// Steps its animator through the state "ent" by hand, in whole frames of 1/30 s, again from the start after 3 s, and
// pins the left hand to a target.
class IKTest : public Component, public AnimatorIKReceiver {
public:
    static constexpr float FrameRate = 30;
    static constexpr float Loop = 3;

    void ListFields(Fields& fields) override;

    // Shows the state at that time and returns the whole frame shown.
    int UpdateInFixedTime(float time);
    void OnAnimatorIK(Animator& animator) override;

    Ref<Animator> animator;
    Ref<Transform> leftHandIKTarget;
    float ikWeight = 1;
    int counter = 0;
    float curTime = 0;
    int stateNameHash = Animator::StringToHash("ent");

protected:
    void OnStart() override;

private:
    Task MyCoroutineFunc();
};

// Draws the skeleton below its object: each bone as a line without 5 % at either end, a small cube at each joint and,
// with `isDrawAxis`, each joint's axes. The developer build alone draws it.
class DebugViewBones : public Component {
public:
    static constexpr float AxisLength = 0.05f;
    static constexpr float JointSize = 0.01f;

    void ListFields(Fields& fields) override;

    void DrawBoneHierarchy(const Ref<Transform>& t);
    void DrawLine(Vector3 from, Vector3 to, Color col);
    void DrawCube(Vector3 center, float len, Color col);
    // The lines drawn in the last pass.
    int LineCount() const { return used; }

    float dispRate = 0.05f;
    bool isDrawAxis = true;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Ref<LineRenderer> NextLine();

    Ref<GameObject> linesRoot;
    std::vector<Ref<LineRenderer>> lines;
    int used = 0;
};

// Writes a line to the log when its object is destroyed.
class CheckDestroy : public Component {
protected:
    void OnDestroy() override;
};

} // namespace VQX::Dbg
