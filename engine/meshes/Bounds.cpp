/*
 * Tests and grows boxes kept as a centre and a half size: growing goes through the corners and
 * back by FromCorners, while the tests compare distances axis by axis, faces included.
 */
#include "engine/meshes/Bounds.h"

#include "engine/base/Fields.h"

namespace Engine {

void Bounds::ListFields(Fields& fields)
{
    FIELDS(fields, center, extents);
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 offset = glm::abs(point - center);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 gap = glm::abs(center - other.center) - extents - other.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

void Bounds::Encapsulate(Vector3 point)
{
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    // The new half size is the sum of the absolute axes scaled by the old one.
    const Vector3 newCenter = matrix * Vector4(center, 1);
    Vector3 newExtents{0};
    // matrix[axis] is the column that the axis lands on: a quarter turn about z takes extents (2,
    // 1, 1) to (0, 2, 0) + (1, 0, 0) + (0, 0, 1) = (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis)
        newExtents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {newCenter, newExtents};
}

} // namespace Engine
