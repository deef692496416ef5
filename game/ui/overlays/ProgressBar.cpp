/*
 * Finds the gauge and its number under a screen's bar object, and shows one ratio in both.
 */
#include "game/ui/overlays/ProgressBar.h"

#include "engine/base/Format.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

ProgressBar ProgressBar::FindIn(const ObjectQueries& screen)
{
    const Ref<GameObject> bar = screen.Find("anchor_gauge/Asset_Bar");
    return {.progressGO = bar,
            .gauge_Ctrl = FindOrAdd<GaugeController>(bar, "Gauge_Percentage"),
            .num_Text = FindOrAdd<TextController>(bar, "Text_Num")};
}

void ProgressBar::Show(float ratio) const
{
    gauge_Ctrl->SetRatio(ratio);
    // The text is the ratio as a percentage with two decimals: 0.5 gives "50.00". Nothing is
    // clamped here.
    num_Text->SetText(Format("{0:0.00}", ratio * 100));
}

} // namespace VQX::Menu
