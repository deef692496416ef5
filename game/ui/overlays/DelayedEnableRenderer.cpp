/*
 * Counts updates down, then switches the renderer on and itself off.
 */
#include "game/ui/overlays/DelayedEnableRenderer.h"

#include "engine/graphics/Renderer.h"

namespace VQX {

VQX_COMPONENT(DelayedEnableRenderer, "VQX.DelayedEnableRenderer");

void DelayedEnableRenderer::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, delayTick);
}

void DelayedEnableRenderer::OnUpdate()
{
    if (const Ref<Renderer> delayTarget = GetComponent<Renderer>()) {
        // With 30, 29 updates return here and the 30th enables; 0 or less enables at once.
        if (--delayTick > 0)
            return;
        delayTarget->SetEnabled(true);
    }
    SetEnabled(false);
}

} // namespace VQX
