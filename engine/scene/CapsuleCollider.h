#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// A cylinder with half a sphere on each end, which rays can hit. `height` spans both ends and is never less than the
// diameter; it lies along the local axis `direction` (0 X, 1 Y, 2 Z). It scales with its object: the height by that
// axis, the radius by the larger of the other two.
class CapsuleCollider : public Component {
public:
    struct Hit {
        float distance = 0;
        Vector3 point{0};
        Vector3 normal{0};
    };

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    int Direction() const { return direction; }
    void SetDirection(int axis) { direction = axis; }

    // Where a ray from outside first enters it, no further than `maxDistance` along the ray's unit direction.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;

    void ListFields(Fields& fields) override;

private:
    Vector3 center{0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
};

} // namespace Engine
