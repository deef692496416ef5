#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

#include <string_view>

namespace Engine {
class Scene;
}

// What the draw screen's files share: small guards over its scene's parts, which a scene may lack.
namespace VQX::Menu::GachaMainParts {

template <class Enum>
int IndexOf(Enum value)
{
    return static_cast<int>(value);
}

// The first object of that name in the scene, in any root.
Ref<GameObject> FindInScene(const Scene& scene, std::string_view name);

inline void SetActiveIf(const Ref<GameObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

inline void SetAlphaIf(const Ref<CanvasGroup>& group, float alpha)
{
    if (group)
        group->SetAlpha(alpha);
}

inline bool IsShown(const Ref<GameObject>& object)
{
    return object && object->IsActiveSelf();
}

} // namespace VQX::Menu::GachaMainParts
