/*
 * Picks one of the stored rules by the screen's ratio and gives the rectangle its size.
 */
#include "game/ui/toolkit/layout/RectTransformResizer.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/layout/Resolution.h"

namespace VQX {

VQX_COMPONENT(RectTransformResizer, "VQX.RectTransformResizer");

void RectTransformResizer::RefreshSize()
{
    SResizeSettings best;
    for (const SResizeSettings& rule : resizeSettings) {
        // On a screen of 1.78, a rule for 1.5 is taken and one for 2.0 is not. Of equal ratios the
        // first stays.
        if (rule.screenRatio > best.screenRatio && rule.screenRatio <= GameManager::SetupScreenRatio())
            best = rule;
    }
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>(); rect && best.screenRatio > 0)
        rect->SetSizeDelta(best.rectSize);
}

} // namespace VQX
