#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace Engine {
class ScrollRect;
}

// Fills a scroll view with rows whose buttons let drags through to it. Without content, nothing is added.
namespace VQX::ExtScrollRect {

// Moves the object under the content, unless it is there already, and registers its active buttons.
void VQX_AddContent(Ref<ScrollRect> view, Ref<GameObject> object);
void VQX_UnRegistContent(Ref<ScrollRect> view, Ref<GameObject> object);

// An active copy of the pattern under the content, with all its buttons registered.
Ref<GameObject> VQX_AddCloneContent(Ref<ScrollRect> view, Ref<GameObject> pattern);
// The same, but `prepare` gets the copy before its buttons are looked for.
Ref<GameObject> AddPreparedClone(Ref<ScrollRect> view, Ref<GameObject> pattern, void (*prepare)(GameObject& clone));

// The same, and the copy has a component of that class.
template <class T>
Ref<GameObject> VQX_AddCloneContent_Core(Ref<ScrollRect> view, Ref<GameObject> pattern)
{
    return AddPreparedClone(view, pattern, [](GameObject& clone) { clone.GetOrAddComponent<T>(); });
}

// Registers every button below the view.
void VQX_RegistButtonControll(Ref<ScrollRect> view);

} // namespace VQX::ExtScrollRect
