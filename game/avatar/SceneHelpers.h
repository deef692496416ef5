#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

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

} // namespace VQX
