/*
 * Measures how visible a page is and checks its entrance frame by frame. Both checks run a
 * command, step the driver a fixed number of frames and read PageStrength after each step, so one
 * frame's flash is enough to fail them.
 */
#include "tests/support/game/PageStrength.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "tests/driver/ScreenReader.h"
#include "tests/driver/Script.h"

#include <string>

namespace VQX::Testing {
namespace {

// Five seconds of frames: longer than a page takes to load, start up and play its opening.
constexpr int EntranceFrames = 150;

} // namespace

float PageStrength(std::string_view page)
{
    const auto found = Journey::FindActive(page);
    // The canvas is read from the first match, so the page's object must carry a Canvas.
    if (found.empty() || !found.front()->GetComponent<Canvas>()->IsEnabled())
        return 0;
    const auto layer = Journey::FindActive(std::string(page) + "/anchor_main/anim_main");
    if (layer.empty())
        return 0;
    const Ref<FadeCtrl> fade = GameManager::Fade();
    // The two veils multiply: a layer at 0.8 under a fade of alpha 0.25 gives 0.8 * 0.75 = 0.6.
    // Without a fade the layer's alpha stands as it is.
    return CanvasGroup::CombinedAlpha(*layer.front()) * (fade ? 1 - fade->FadeColor().a : 1);
}

testing::AssertionResult ComesIntoSightSteadily(Journey::Driver& driver, std::string_view command,
                                                std::string_view page)
{
    Journey::RunScript(driver, command, "entrance");
    float strongest = 0;
    for (int frame = 0; frame < EntranceFrames; ++frame) {
        driver.Step();
        const float strength = PageStrength(page);
        // Standing still is allowed and any drop fails, so `strongest` is also the strength of the
        // last frame.
        if (strength < strongest)
            return testing::AssertionFailure() << page << " went out of sight " << frame << " frames after " << command
                                               << " (from " << strongest << " to " << strength << ")";
        strongest = strength;
    }
    if (strongest < 1)
        return testing::AssertionFailure() << page << " stood at " << strongest << " at most after " << command;
    return testing::AssertionSuccess();
}

testing::AssertionResult ComesInOnceTheFadeHasEnded(Journey::Driver& driver, std::string_view command,
                                                    std::string_view page)
{
    Journey::RunScript(driver, command, "entrance");
    for (int frame = 0; frame < EntranceFrames; ++frame) {
        driver.Step();
        const float strength = PageStrength(page);
        // A wholly opaque fade already brings the strength to 0, so this catches a page that shows
        // through while the fade is partly clear.
        if (GameManager::IsFadeRunning() && strength > 0)
            return testing::AssertionFailure()
                   << page << " was seen at " << strength << " under the fade " << frame << " frames after " << command;
    }
    // Dips after the fade are not looked at; only the strength after the last frame counts.
    if (PageStrength(page) < 1)
        return testing::AssertionFailure() << page << " stood at " << PageStrength(page) << " after " << command;
    return testing::AssertionSuccess();
}

} // namespace VQX::Testing
