#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Fields;

// An axis-aligned box, kept as its centre and its half size.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    // Touching counts.
    bool Intersects(const Bounds& other) const;

    // Grows to take in the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // The box around this one's corners carried through the matrix.
    Bounds Transformed(const Matrix4& matrix) const;

    void ListFields(Fields& fields);
    bool operator==(const Bounds&) const = default;
};

} // namespace Engine
