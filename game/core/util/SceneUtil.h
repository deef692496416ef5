#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Prelude.h"

#include <string_view>
#include <typeinfo>
#include <vector>

// The share of `Util` that works on scenes.
namespace VQX::Util {

// The real length of the last frame, whatever the time scale.
float GetUnscaledTimeSecond();

// The component class of that full name, for `GameObject::AddComponent`; null when there is none.
ComponentFactory GetType(std::string_view name);

// The roots that a search covers. A scene that is not open has none, and a warning names what was looked for.
std::vector<Ref<GameObject>> SearchedRoots(Ref<Scene> scene, Inactive inactive, std::string_view sought);

// Root by root, depth first.
template <class T>
std::vector<Ref<T>> GetComponentsInScene(Ref<Scene> scene, Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : SearchedRoots(scene, inactive, typeid(T).name())) {
        const std::vector<Ref<T>> components = root->GetComponentsInChildren<T>(inactive);
        found.insert(found.end(), components.begin(), components.end());
    }
    return found;
}

// The first object of that name.
Ref<GameObject> FindDeepInScene(Ref<Scene> scene, std::string_view name, Inactive inactive = Inactive::Skip);

// Makes renderers let go of their materials, which frees the copies that only they held: those on the active objects
// under a root, or all those of a scene.
void DestroyRendererMaterials(const GameObject& root);
void DestroyRendererMaterials(Ref<Scene> scene);

} // namespace VQX::Util
