/*
 * Puts objects under the content of a scroll view and registers the ButtonControllers below them
 * with that view. Both ways of cloning run through AddPreparedClone, which registers the copy's
 * buttons last. Buttons are gathered once per call, so one that is added later needs another call.
 */
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::ExtScrollRect {
namespace {

void RegisterButtons(const Ref<ScrollRect>& view, const GameObject& root, Inactive inactive)
{
    for (const Ref<ButtonController>& button : root.GetComponentsInChildren<ButtonController>(inactive))
        button->RegistScrollControll(view);
}

} // namespace

void VQX_AddContent(Ref<ScrollRect> view, Ref<GameObject> object)
{
    if (!view->Content())
        return;
    const Ref<GameObject> content = view->Content()->GetGameObject();
    if (!object->IsWithin(*content))
        object->SetParent(content, Placement::World);
    // Inactive buttons are passed over here, so one that is switched on later stays unregistered
    // until another call finds it.
    RegisterButtons(view, *object, Inactive::Skip);
}

void VQX_UnRegistContent(Ref<ScrollRect> view, Ref<GameObject> object)
{
    if (!view->Content())
        return;
    for (const Ref<ButtonController>& button : object->GetComponentsInChildren<ButtonController>())
        button->UnRegistScrollControll(view);
}

Ref<GameObject> VQX_AddCloneContent(Ref<ScrollRect> view, Ref<GameObject> pattern)
{
    return AddPreparedClone(view, pattern, nullptr);
}

Ref<GameObject> AddPreparedClone(Ref<ScrollRect> view, Ref<GameObject> pattern, void (*prepare)(GameObject& clone))
{
    if (!view->Content())
        return {};
    // The copy keeps the pattern's own scale: a pattern from a template has no place in the world to keep.
    const Ref<GameObject> clone = pattern->Clone(view->Content()->GetGameObject());
    clone->SetActive(true);
    // This runs before the search for buttons so that those it adds are registered too.
    if (prepare)
        prepare(*clone);
    RegisterButtons(view, *clone, Inactive::Include);
    return clone;
}

void VQX_RegistButtonControll(Ref<ScrollRect> view)
{
    RegisterButtons(view, *view->GetGameObject(), Inactive::Include);
}

} // namespace VQX::ExtScrollRect
