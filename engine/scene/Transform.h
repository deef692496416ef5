#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

// An object's place relative to its parent. The tree itself is the objects'.
class Transform : public Component {
public:
    struct Pose {
        Vector3 position{0};
        Quaternion rotation = NoRotation;
        Vector3 scale{1};
    };

    // "position", "rotation" (Euler angles) and "scale".
    void ListFields(Fields& fields) override;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    // In world space.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);

    // The world directions of the local +Z, +X and +Y.
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    // Turns +Z toward a point in the world; at the point itself it keeps its rotation.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3(0, 1, 0));
    // Turns about its own axes by Euler angles.
    void Rotate(Vector3 degrees);

    // The product of the scales up to the root, axis by axis; exact only without shear.
    Vector3 LossyScale() const;

    Pose WorldPlacement() const;
    void SetWorldPlacement(const Pose& pose);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are rotated only, neither scaled nor moved.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    // Changes whenever LocalToWorld() may have, so that its users can keep what they derive from it.
    std::uint32_t WorldVersion() const;

    Ref<Transform> Parent() const;

    // An object's transform, for walks that run no hook or handler on the way: a handle costs more than the walk.
    static Transform& Of(const GameObject& object) { return static_cast<Transform&>(*object.ComponentList().front()); }

protected:
    void OnFieldsChanged() override;

    // For a transform that derives its position from other values: the first tells it that somebody has set the
    // position directly (also when it takes a plain transform's place), the second stores its own result.
    virtual void OnLocalPositionSet() {}
    void StoreLocalPosition(Vector3 position);

private:
    friend class GameObject;

    void TakeOver(const Transform& replaced);
    void Invalidate();
    // For the walks up the tree, which run many times a frame for every bone: a handle costs more than a step.
    const Transform* ParentTransform() const;

    Vector3 localPosition{0};
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};

    // The rotation as it was last written, beyond a full turn too, and the angles that localRotation was made from.
    Vector3 eulerAngles{0};
    Vector3 appliedEulerAngles{0};

    mutable Matrix4 localToWorld{1};
    mutable std::uint32_t worldVersion = 0;
    mutable bool isStale = true;
};

} // namespace Engine
