/*
 * Turns the configured quality into a bundle variant and a screen resolution. SetupResolution
 * keeps its result in a state for the run, which the size getters read; before it has run, they
 * give the default size and a hardware size of zero.
 */
#include "game/ui/toolkit/layout/Resolution.h"

#include "engine/base/PerRun.h"
#include "engine/device/Screen.h"
#include "game/core/save/Config.h"
#include "game/resources/bundles/AssetBundleManager.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

struct ResolutionTarget {
    float wideHeight;
    float otherHeight;
    float widthCap;
};

constexpr ResolutionTarget ReducedTarget = {.wideHeight = 540, .otherHeight = 720, .widthCap = 960};
constexpr ResolutionTarget FullTarget = {.wideHeight = 720, .otherHeight = 960, .widthCap = 1280};
// Just beyond 4:3.
constexpr float WideScreenRatio = 1.34f;

struct State {
    Vector2 hardwareScreenSize{};
    int setupScreenWidth = Screen::DefaultWidth;
    int setupScreenHeight = Screen::DefaultHeight;
};

PerRun<State> state;

bool IsReduced(EBattleQuality quality)
{
    return quality == EBattleQuality::Low || quality == EBattleQuality::Middle;
}

} // namespace

void _applyQuality()
{
    PrefsData::DATA_CONFIG config = ConfigData().Clone();
    if (config.nextQuality != EBattleQuality::Invalid) {
        // The pending choice is taken and cleared in one step and then saved, so the next start
        // finds nothing pending.
        config.nowQuality = std::exchange(config.nextQuality, EBattleQuality::Invalid);
        SaveConfig(config);
    }

    // Middle takes the high bundles, although IsReduced counts it with low for the resolution.
    // Another value leaves the variants as they are.
    if (config.nowQuality == EBattleQuality::Low)
        AssetBundleManager::SetActiveVariants({"low"});
    else if (config.nowQuality == EBattleQuality::Middle || config.nowQuality == EBattleQuality::High)
        AssetBundleManager::SetActiveVariants({"high"});
}

int QualityLevel()
{
    return IsReduced(ConfigData().BattleQuality()) ? 0 : 1;
}

void SetupResolution()
{
    const ResolutionTarget& target = IsReduced(ConfigData().BattleQuality()) ? ReducedTarget : FullTarget;
    const Vector2 size = glm::trunc(Vector2(Screen::SafeArea().width, Screen::SafeArea().height));
    const float height = size.x / size.y > WideScreenRatio ? target.wideHeight : target.otherHeight;
    // The smallest factor meets both limits. At full quality, 2400x1080 is wide and gets the
    // factors 0.667, 0.533 and 1, which makes 1280x576. A screen of 1024x768 is below the wide
    // ratio, gets 1.25, 1.25 and 1, and stays as it is.
    const float scale = std::min({height / size.y, target.widthCap / size.x, 1.0f});

    state->hardwareScreenSize = size;
    state->setupScreenWidth = static_cast<int>(std::lround(scale * size.x));
    state->setupScreenHeight = static_cast<int>(std::lround(scale * size.y));
    Screen::SetResolution(state->setupScreenWidth, state->setupScreenHeight, true);
}

int SetupScreenWidth()
{
    return state->setupScreenWidth;
}

int SetupScreenHeight()
{
    return state->setupScreenHeight;
}

float SetupScreenRatio()
{
    // Cast first, since a division of whole numbers would cut 1280 / 576 down to 2.
    return static_cast<float>(SetupScreenWidth()) / static_cast<float>(SetupScreenHeight());
}

Vector2 HardwareScreenSize()
{
    return state->hardwareScreenSize;
}

} // namespace VQX::GameManager
