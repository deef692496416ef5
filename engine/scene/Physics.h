#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <limits>
#include <optional>

namespace Engine {

class CapsuleCollider;
class GameObject;

// Rays against the colliders of the active objects in every scene.
namespace Physics {

inline constexpr int IgnoreRaycastLayer = 2;
// Every layer but the one that rays ignore.
inline constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

struct RaycastHit {
    Ref<CapsuleCollider> collider;
    Ref<GameObject> object;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

// The nearest collider that the ray enters, on the layers of the mask. A ray without a direction hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = DefaultRaycastLayers);

} // namespace Physics
} // namespace Engine
