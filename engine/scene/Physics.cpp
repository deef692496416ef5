/*
 * Finds the nearest hit by testing the enabled capsule colliders one after another, so the cost of
 * a ray grows with their number.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/CapsuleCollider.h"
#include "engine/scene/Scene.h"

namespace Engine::Physics {
namespace {

bool IsOnLayers(const GameObject& object, int layerMask)
{
    constexpr int LayerCount = 32;
    const int layer = object.Layer();
    // With the default mask, layer 2 reads a 0 bit and is skipped, while layer 3 reads a 1.
    return layer >= 0 && layer < LayerCount && (static_cast<unsigned>(layerMask) >> layer & 1) != 0;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    std::optional<RaycastHit> nearest;
    for (const Ref<CapsuleCollider>& collider : Scenes::FindAll<CapsuleCollider>()) {
        if (!collider->IsActiveAndEnabled() || !IsOnLayers(*collider->GetGameObject(), layerMask))
            continue;
        // The best distance so far limits the next test. On a tie the earlier collider stays.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const auto hit = collider->Raycast(ray, reach); hit && (!nearest || hit->distance < nearest->distance))
            nearest = RaycastHit{collider, collider->GetGameObject(), hit->point, hit->normal, hit->distance};
    }
    return nearest;
}

} // namespace Engine::Physics
