/*
 * Searches a scene root by root and strips its renderers of their materials. SearchedRoots chooses
 * the roots for FindDeepInScene and for GetComponentsInScene, so both treat a missing scene and
 * inactive roots alike.
 */
#include "game/core/util/SceneUtil.h"

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Time.h"

namespace VQX::Util {

float GetUnscaledTimeSecond()
{
    return Time::UnscaledDelta();
}

ComponentFactory GetType(std::string_view name)
{
    return ComponentRegistry::Find(name);
}

std::vector<Ref<GameObject>> SearchedRoots(Ref<Scene> scene, Inactive inactive, std::string_view sought)
{
    if (!scene) {
        Log::Warning("GetComponentsInScene:invalid scene!! SceneName=, ComponentName={}", sought);
        return {};
    }
    std::vector<Ref<GameObject>> roots = scene->Roots();
    // Only this list shrinks; the scene keeps its roots. The object's own flag is enough, as a
    // root has no parent that could switch it off.
    if (inactive == Inactive::Skip)
        std::erase_if(roots, [](const Ref<GameObject>& root) { return !root->IsActiveSelf(); });
    return roots;
}

Ref<GameObject> FindDeepInScene(Ref<Scene> scene, std::string_view name, Inactive inactive)
{
    // The order of the roots decides which of two objects with the same name is returned.
    for (const Ref<GameObject>& root : SearchedRoots(scene, inactive, name)) {
        if (const Ref<GameObject> found = root->FindDeep(name, inactive))
            return found;
    }
    return {};
}

void DestroyRendererMaterials(const GameObject& root)
{
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>())
        renderer->SetMaterial({});
}

void DestroyRendererMaterials(Ref<Scene> scene)
{
    // A missing scene gives an empty list, so nothing happens beyond the warning.
    for (const Ref<Renderer>& renderer : GetComponentsInScene<Renderer>(scene, Inactive::Include))
        renderer->SetMaterial({});
}

} // namespace VQX::Util
