/*
 * Hooks PushCallBack onto the second push slot of the ButtonController on the same object, and
 * reports where that button sits. The hook is made in OnStart, so the button must be on the object
 * by then. PushCallBack itself is read at each push, so it may be set or swapped later.
 */
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX {

VQX_COMPONENT(AdventureButtonReceiver, "VQX.AdventureButtonReceiver");

Ref<ButtonController> AdventureButtonReceiver::Button() const
{
    return GetComponent<ButtonController>();
}

Vector2 AdventureButtonReceiver::Pos() const
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    return rect ? Vector2(rect->Position()) : Vector2{};
}

Vector2 AdventureButtonReceiver::CalcPosOffset(float pos_x, float pos_y) const
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // The centre is relative to the pivot: a 100 by 40 rectangle with its pivot at the lower left
    // adds (50, 20).
    return Vector2(pos_x, pos_y) + (rect ? rect->GetRect().Center() : Vector2{});
}

void AdventureButtonReceiver::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, LabelID);
}

void AdventureButtonReceiver::OnStart()
{
    if (const Ref<ButtonController> button = Button())
        button->SetPushCallbackEx(Bind(this, &AdventureButtonReceiver::OnPush));
}

Vector2 AdventureButtonReceiver::Size() const
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : Vector2{};
}

void AdventureButtonReceiver::OnPush() const
{
    CallIfSet(PushCallBack);
}

} // namespace VQX
