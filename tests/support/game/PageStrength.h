#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "tests/driver/ScreenReader.h"

#include <string>
#include <string_view>

namespace VQX::Testing {

// How strongly a page is drawn: nothing while it is not there or its canvas is off, else its main layer's alpha. A
// page on its way in should only gain strength: one that shows and then goes out of sight has flashed.
inline float PageStrength(std::string_view page)
{
    const auto found = Journey::FindActive(page);
    if (found.empty() || !found.front()->GetComponent<Canvas>()->IsEnabled())
        return 0;
    const auto layer = Journey::FindActive(std::string(page) + "/anchor_main/anim_main");
    return layer.empty() ? 0 : CanvasGroup::CombinedAlpha(*layer.front());
}

} // namespace VQX::Testing
