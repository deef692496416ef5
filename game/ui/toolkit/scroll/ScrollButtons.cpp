/*
 * On start, hands the ScrollRect of its own object to ExtScrollRect, which registers the buttons;
 * without a ScrollRect nothing happens.
 */
#include "game/ui/toolkit/scroll/ScrollButtons.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

namespace VQX {

VQX_COMPONENT(ScrollButtons, "VQX.ScrollButtons");

void ScrollButtons::OnStart()
{
    if (const Ref<ScrollRect> view = GetComponent<ScrollRect>())
        ExtScrollRect::VQX_RegistButtonControll(view);
}

} // namespace VQX
