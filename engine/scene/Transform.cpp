/*
 * Keeps an object's position, rotation and scale relative to its parent, and derives the world
 * values from them on demand. Setters store local values and call Invalidate, which marks the
 * cached matrix stale here and below; LocalToWorld rebuilds it at the next read, parents first.
 * World setters convert into the parent's space and then go through the local ones. The rotation
 * is held both as a quaternion, which the math uses, and as the Euler angles that are listed as a
 * field.
 */
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// A collapsed axis cannot be undone; it is left as it is.
Vector3 DivideScale(Vector3 value, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0)
            value[axis] /= scale[axis];
    }
    return value;
}

} // namespace

ENGINE_COMPONENT(Transform, "Transform");

void Transform::ListFields(Fields& fields)
{
    fields("position", localPosition);
    fields("rotation", eulerAngles);
    fields("scale", localScale);
}

void Transform::OnFieldsChanged()
{
    // ListFields exposes the angles themselves, so a write there bypasses the setter. Comparing
    // with the angles last applied shows whether the quaternion must be rebuilt, and leaves it
    // exact when only another field changed.
    if (eulerAngles != appliedEulerAngles)
        SetLocalEulerAngles(eulerAngles);
    // Position and scale may have been written directly too, with no setter to mark the matrix
    // stale.
    Invalidate();
}

void Transform::SetLocalPosition(Vector3 position)
{
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

// Stores without calling OnLocalPositionSet, and keeps the cached matrix when the value is
// unchanged.
void Transform::StoreLocalPosition(Vector3 position)
{
    if (std::exchange(localPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    localRotation = rotation;
    // Both copies are set together, so the next OnFieldsChanged does not take this for an edit of
    // the field.
    eulerAngles = appliedEulerAngles = ToEulerAngles(rotation);
    Invalidate();
}

Vector3 Transform::LocalEulerAngles() const
{
    // Worked out from the quaternion, so the angles can differ from those that were set while
    // meaning the same rotation.
    return ToEulerAngles(localRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    localRotation = FromEulerAngles(degrees);
    eulerAngles = appliedEulerAngles = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale)
{
    if (std::exchange(localScale, scale) != scale)
        Invalidate();
}

Vector3 Transform::Position() const
{
    return Vector3(LocalToWorld()[3]);
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const
{
    return ToEulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees)
{
    SetRotation(FromEulerAngles(degrees));
}

Vector3 Transform::Forward() const
{
    return Rotation() * Vector3(0, 0, 1);
}

Vector3 Transform::Right() const
{
    return Rotation() * Vector3(1, 0, 0);
}

Vector3 Transform::Up() const
{
    return Rotation() * Vector3(0, 1, 0);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp)
{
    const Vector3 direction = worldPoint - Position();
    // A point at the transform's own position gives no direction to face, and the rotation stays.
    if (Normalized(direction) != Vector3(0))
        SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 degrees)
{
    // Multiplying on the right turns about the object's own axes, not the parent's.
    SetLocalRotation(localRotation * FromEulerAngles(degrees));
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = ParentTransform();
    // Multiplies axis by axis and ignores rotation, so the skew from a rotated child under an
    // uneven scale is not in the result.
    return parent ? parent->LossyScale() * localScale : localScale;
}

Transform::Pose Transform::WorldPlacement() const
{
    return {Position(), Rotation(), LossyScale()};
}

void Transform::SetWorldPlacement(const Pose& pose)
{
    const Transform* parent = ParentTransform();
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // A world scale of 6 under a parent scale of 2 is stored as 3; under a parent scale of 0 it is
    // stored as 6.
    SetLocalScale(parent ? DivideScale(pose.scale, parent->LossyScale()) : pose.scale);
}

const Matrix4& Transform::LocalToWorld() const
{
    if (isStale) {
        Matrix4 local = glm::mat4_cast(localRotation);
        // Scaling the columns applies scale before rotation, and the translation in the last
        // column comes after both.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vector4(localPosition, 1);

        const GameObject* parent = GetGameObject()->ParentObject();
        localToWorld = parent ? Of(*parent).LocalToWorld() * local : local;
        // Counts rebuilds, not changes: several setters between two reads raise it once.
        ++worldVersion;
        isStale = false;
    }
    return localToWorld;
}

Matrix4 Transform::WorldToLocal() const
{
    return glm::inverse(LocalToWorld());
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes one parent at a time, outermost first, instead of inverting the matrix, so an axis
    // scaled to 0 causes no division. With no rotation, position 1 and scale 2, a parent-space 5
    // becomes (5 - 1) / 2 = 2.
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideScale(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::TransformDirection(Vector3 local) const
{
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const
{
    return glm::inverse(Rotation()) * world;
}

std::uint32_t Transform::WorldVersion() const
{
    // Brings the matrix up to date first, since a pending change is not counted until the rebuild.
    LocalToWorld();
    return worldVersion;
}

const Transform* Transform::ParentTransform() const
{
    const GameObject* parent = GetGameObject()->ParentObject();
    return parent ? &Of(*parent) : nullptr;
}

Ref<Transform> Transform::Parent() const
{
    const Ref<GameObject> parent = GetGameObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::TakeOver(const Transform& replaced)
{
    // Carries on the old count, so the version does not start over for whoever compares it with an
    // earlier one.
    worldVersion = replaced.worldVersion;
    SetLocalEulerAngles(replaced.eulerAngles);
    SetLocalScale(replaced.localScale);
    SetLocalPosition(replaced.localPosition);
    // The children's matrices were built on the replaced transform. They are marked here because
    // Invalidate stops at once if this transform is already stale.
    for (const std::shared_ptr<GameObject>& child : GetGameObject()->ChildList())
        child->GetTransform()->Invalidate();
}

// All below a stale transform are stale too, so the walk ends at the first that is.
void Transform::Invalidate()
{
    // This relies on LocalToWorld refreshing the parent before it clears the flag; clearing it
    // elsewhere would leave children with old matrices.
    if (std::exchange(isStale, true))
        return;
    for (const std::shared_ptr<GameObject>& child : GetGameObject()->ChildList())
        Of(*child).Invalidate();
}

} // namespace Engine
