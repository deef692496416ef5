#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class ParticleSystem;

} // namespace Engine

// Small components that each do one job on a scene object: follow another, shake a camera, take a field of view.
namespace VQX {

namespace EffectUtil {

// Follows a transform's world placement with an offset, after animation.
class TransformConnector : public Component {
public:
    void ListFields(Fields& fields) override;

    void Init(Ref<Transform> inSrcTrans, Vector3 inPosOfs, Vector3 inPosRot, float inScale);

    Ref<Transform> srcTrans;
    Vector3 posOffset{};
    Vector3 rotOffset{};
    Vector3 scl{1, 1, 1};

protected:
    void OnLateUpdate() override;
};

// Plays, stops and asks after a particle effect and the systems below it, and ends it when it has died out.
class EffectController : public Component {
public:
    void ListFields(Fields& fields) override;

    bool IsAlive() const;
    bool isPlaying() const;
    bool isStopped() const;
    void Play(float inTime);
    void Stop();
    void SetPlayEndSelfStopFlag(bool inbSelfStop) { playEndSelfStopFlag = inbSelfStop; }
    void SetPlayEndSelfDestroy(bool inbSelfDestroy) { playEndSelfDestroyFlag = inbSelfDestroy; }
    void SelfDestroy();
    // These reach the object and all below it, inactive ones too.
    void SetObjectLayer(int inLayer);
    void SetRenderOrderInLayer(int inOrder);
    // By the layer's name ("Default", "UI") or its number.
    void SetRenderSortLayerByName(std::string_view inLayerName);
    void SetRenderSortLayerByID(int inLayerID);

    Ref<ParticleSystem> topParticleSystem;
    bool playEndSelfDestroyFlag = false;
    bool playEndSelfStopFlag = false;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
};

} // namespace EffectUtil

// Stands where the target stands, turned as it is turned against its own parent.
class TracePosition : public Component {
public:
    void ListFields(Fields& fields) override;

    Ref<Transform> targetTrans;

protected:
    void OnLateUpdate() override;
};

// A shadow that follows a unit over the ground, keeping its own height.
class BattleSimpleShadow : public Component {
public:
    void SetAttachTransform(Ref<Transform> value) { attachTransform = std::move(value); }

protected:
    void OnCreate() override { attachTransform = {}; }
    void OnUpdate() override;

private:
    Ref<Transform> attachTransform;
};

// Moves its object by a small recipe: a turn every frame, a sine sway, and a tween out and back or along a path.
class ObjectOperation : public Component {
public:
    enum class TweenTarget { None, Simple, PathPosition, PathTransform };

    void ListFields(Fields& fields) override;

    // Starts the tween again by the same rules as at start.
    void ReStartTween();

    TweenTarget tweenTarget = TweenTarget::None;
    Vector3 rot{};
    float delayStartTime = 0;
    Vector3 sinMove{};
    float sinMoveSpeed = 0;
    Ease ease = Ease::InOutCirc;
    Tween::LoopType loopType = Tween::LoopType::Yoyo;
    Vector3 tweenAddPos{};
    float tweenTime = 0;
    PathType pathType = PathType::CatmullRom;
    std::vector<Vector3> pathList;
    std::vector<Ref<Transform>> pathObjList;

    Vector3 basePos{};
    Quaternion baseRot = NoRotation;
    float sinCnt = 0;
    Tween twn;
    bool isRun = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Task Begin();
    void StartTween();
    void StartPathTween();
};

// Shakes its object's local placement by smooth noise.
class ShakeCam : public Component {
public:
    enum class NoiseType { None, Position, Rotation, Dual };

    void ListFields(Fields& fields) override;

    float positionShakeSpeed = 0.1f;
    Vector3 positionShakeRange{0.1f, 0.1f, 0.1f};
    float rotationShakeSpeed = 0.1f;
    Vector3 rotationShakeRange{4, 4, 4};
    Vector3 position{};
    Quaternion initialRotation = NoRotation;
    Quaternion rotationQuat = NoRotation;
    NoiseType type = NoiseType::Dual;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

// Takes the field of view of its camera from its object's local z scale, which an animation sets; a scale of 1 or
// less leaves it alone.
class ScaleFovCamera : public Component {
public:
    void ResetCamera(Ref<Camera> inCamera);
    const Ref<Camera>& GetCamera() const { return _camera; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Apply();

    Ref<Camera> _camera;
};

// Bends a short chain of joints so that its end points at a target, after animation, from the pose it had when set.
class SimpleTargetIK : public Component {
public:
    static constexpr int Passes = 4;

    void ListFields(Fields& fields) override;

    // Finds the joint, the target and the chain; removes the component when either cannot be found. Its owner calls
    // it once the joint's model is built, so starting does not: the node may not exist yet.
    void SetJoint();

    Ref<GameObject> ikJointObj;
    std::string ikJointNodeName;
    int parentDepth = 2;
    Ref<GameObject> ikTargetObj;
    std::string ikTargetNodeName;

protected:
    void OnLateUpdate() override;

private:
    void TurnTowards(Transform& ancestor) const;

    Ref<Transform> joint;
    Ref<Transform> target;
    std::vector<Ref<Transform>> chain; // the joint, then its ancestors
    std::vector<Quaternion> restRotations;
};

// Slides its object from one point to another at a steady speed, and removes it a while later.
class AR_MiniImageMove : public Component {
public:
    void ListFields(Fields& fields) override;

    Ref<Transform> startMovePos;
    Ref<Transform> endMovePos;
    int ImageSize = 6;
    float speed = 2;
    float twoPointBetweenDistance = 0;
    bool initFlag = false;
    bool moveFlag = false;
    float deleteTime = 4;

protected:
    void OnUpdate() override;

private:
    Task DeleteLater();

    // The move is timed from its own start.
    double moveStart = 0;
};

} // namespace VQX
