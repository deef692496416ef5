#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

// Bones that swing after the animation has posed the body: hair, skirts, ribbons. The motion is per frame, not per
// second; the authored forces assume it.
namespace VQX {

// A segment from `origin` along the unit `direction`.
struct CollSegment {
    Vector3 origin{};
    Vector3 direction{};
    float length = 0;

    void SetEdges(Vector3 start, Vector3 end);
};

namespace SpringUtil {
inline constexpr float ZERO_SCALE = 1e-6f;

// The distance from the point to the segment, with the closest point and how far along the segment it lies.
float PointSegmentDistance(Vector3& closestPoint, float& lineRate, Vector3 point, const CollSegment& segment);
} // namespace SpringUtil

// A shape that spring bones of a shared collision group are pushed out of.
class SpringCollider : public Component {
public:
    enum class eShape { Sphere, Plane, XAxisCapsule, YAxisCapsule, ZAxisCapsule };

    void ListFields(Fields& fields) override;

    Vector3 GetCollOrigin() const;
    Quaternion GetCollRotation() const;
    // The centres of a capsule's end spheres; false, with both at the node, for a sphere or plane.
    bool GetCapsulePos(Vector3& p0, Vector3& p1) const;

    std::string saveFileId;
    std::int64_t collMaskBits = 0;
    eShape shape = eShape::Sphere;
    float radius = 0.5f;
    float length = 0;
    Vector3 offset{};
    Vector3 ofsrot{};
};

// A point mass at the tip of its bone, pulled back to the animated direction, damped, pushed by a constant force and
// kept out of its colliders.
class SpringBone : public Component {
public:
    void ListFields(Fields& fields) override;

    void Setup(const std::vector<Ref<SpringCollider>>& allColliders);
    void UpdateSpring(float deltaTime);
    void StoreCurrent();
    void ResetPosition();

    std::string saveFileId;
    std::int64_t collMaskBits = 0;
    Ref<Transform> child;
    Vector3 boneAxis{0, -1, 0};
    float radius = 0.05f;
    float stiffnessForce = 0.01f;
    float dragForce = 0.4f;
    Vector3 springForce{0, -0.05f, 0};
    std::vector<Ref<SpringCollider>> colliders;
    bool debug = false;

    float springLength = 0;
    Ref<Transform> trs;
    Vector3 currTipPos{};
    Vector3 prevTipPos{};
    Quaternion initLocalRotation = NoRotation;
    Vector3 initLocalTipPos{};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void _init(bool isResetInitialTipPos);
    // The tip at rest where the bone now points, as though it had hung there still.
    void TakeUpPose();
    void KeepLength();
    void Collide(const SpringCollider& collider);
    void PushOut(Vector3 centre, float distance);
};

// Steps every spring bone below its object once a frame, after animation, unless its owner steps them itself.
class SpringManager : public Component {
public:
    // A frame time below this is stepped as this.
    static constexpr float MinimumStep = 0.1f;

    void ListFields(Fields& fields) override;

    void Setup();
    // A negative time takes the frame's.
    void DoLateUpdate(float inDeltaTime);
    void ResetPosition();
    void StoreCurrent();

    std::vector<Ref<SpringBone>> springBones;
    bool IsNoUpdate = false;

protected:
    void OnLateUpdate() override;
};

// Marks a model whose spring bones an authoring tool copied; it does nothing.
class SpringBoneCopier : public Component {};

} // namespace VQX
