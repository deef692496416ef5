/*
 * Finds where a ray first meets a capsule by testing its parts separately: the side of a cylinder
 * and a sphere at each end. Raycast turns the local shape into a world segment and radius, and the
 * helpers return distances along a unit ray. The nearest entry wins, which is right only because
 * rays that start inside are turned away first.
 */
#include "engine/scene/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Where a ray of unit direction enters a sphere from outside.
std::optional<float> EnterSphere(const Ray& ray, Vector3 center, float radius)
{
    // Solves t² + 2·along·t + beyond = 0 for the smaller root. From 5 away, straight at a sphere
    // of radius 1: along is -5, beyond 24, the discriminant 1 and the distance 4. A negative
    // distance means that the sphere lies behind.
    const Vector3 offset = ray.origin - center;
    const float along = glm::dot(ray.direction, offset);
    const float beyond = glm::dot(offset, offset) - radius * radius;
    const float discriminant = along * along - beyond;
    if (beyond < 0 || discriminant < 0)
        return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Where a ray of unit direction enters the side of the cylinder around the segment from `a` to `b`, between its ends.
std::optional<float> EnterSide(const Ray& ray, Vector3 a, Vector3 b, float radius)
{
    const Vector3 axis = b - a;
    const Vector3 offset = ray.origin - a;
    const float axisSquared = glm::dot(axis, axis);
    const float axisAlongRay = glm::dot(axis, ray.direction);
    const float quadratic = axisSquared - axisAlongRay * axisAlongRay;
    // Along the axis, or around a segment of no length, only the spheres can be entered.
    if (axisSquared < ShortestDirection * ShortestDirection || quadratic < ShortestDirection)
        return std::nullopt;
    // The terms are multiplied by the squared axis length, which saves normalizing the axis. For
    // an axis from (0,0,0) to (0,2,0), radius 1 and a ray from (5,1,0) along -X, they are 4, -20
    // and 96, so the distance is (20 - 4) / 4 = 4.
    const float axisAlongOffset = glm::dot(axis, offset);
    const float linear = axisSquared * glm::dot(ray.direction, offset) - axisAlongOffset * axisAlongRay;
    const float constant =
        axisSquared * glm::dot(offset, offset) - axisAlongOffset * axisAlongOffset - radius * radius * axisSquared;
    const float discriminant = linear * linear - quadratic * constant;
    if (constant < 0 || discriminant < 0)
        return std::nullopt;
    const float distance = (-linear - std::sqrt(discriminant)) / quadratic;
    // Measured in units of the axis length, so the segment spans 0 to axisSquared. Hits beyond
    // either end are left to the spheres.
    const float height = axisAlongOffset + distance * axisAlongRay;
    return distance >= 0 && height > 0 && height < axisSquared ? std::optional(distance) : std::nullopt;
}

Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b)
{
    const Vector3 axis = b - a;
    const float squared = glm::dot(axis, axis);
    // A segment of no length yields `a` instead of dividing by zero.
    const float t = squared > 0 ? Clamp01(glm::dot(point - a, axis) / squared) : 0;
    return a + axis * t;
}

} // namespace

ENGINE_COMPONENT(CapsuleCollider, "CapsuleCollider");

std::optional<CapsuleCollider::Hit> CapsuleCollider::Raycast(const Ray& ray, float maxDistance) const
{
    const Ref<Transform> transform = GetTransform();
    // The setter takes any number, and this one indexes vectors of three.
    const int axis = Clamp(direction, 0, 2);
    const Vector3 scale = glm::abs(transform->LossyScale());
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vector3 along(0);
    // Half the distance between the sphere centres: 0.5 for the default height 2 and radius 0.5. A
    // height below the diameter gives 0, and the capsule becomes a sphere.
    along[axis] = std::max(height / 2 - radius, 0.0f);
    const Vector3 a = transform->TransformPoint(center - along);
    const Vector3 b = transform->TransformPoint(center + along);
    const Ray unit{ray.origin, Normalized(ray.direction)};
    const bool startsInside = glm::distance(unit.origin, ClosestOnSegment(unit.origin, a, b)) < worldRadius;
    if (unit.direction == Vector3(0) || !(worldRadius > 0) || startsInside)
        return std::nullopt;

    std::optional<float> nearest;
    for (const std::optional<float> entry :
         {EnterSide(unit, a, b, worldRadius), EnterSphere(unit, a, worldRadius), EnterSphere(unit, b, worldRadius)}) {
        if (entry && (!nearest || *entry < *nearest))
            nearest = entry;
    }
    if (!nearest || *nearest > maxDistance)
        return std::nullopt;
    const Vector3 point = unit.origin + unit.direction * *nearest;
    // Measured from the nearest point of the segment, the normal is right for the side and both
    // ends alike.
    return Hit{*nearest, point, Normalized(point - ClosestOnSegment(point, a, b))};
}

void CapsuleCollider::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, center, radius, height, direction);
}

} // namespace Engine
