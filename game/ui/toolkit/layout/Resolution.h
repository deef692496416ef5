#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

// What follows from the configured quality. Both steps run when the hub wakes, so a change shows at the next start.
namespace VQX::GameManager {

// The size of the texture that the battle draws a character into.
inline constexpr int ResolutionBtlChr3DWidth = 240;
inline constexpr int ResolutionBtlChr3DHeight = 540;

// Puts a newly chosen quality in force and picks the bundles' variant.
void _applyQuality();
// 1 at high quality, else 0.
int QualityLevel();

// Lowers the screen's resolution to the quality's target. It is never raised.
void SetupResolution();

int SetupScreenWidth();
int SetupScreenHeight();
float SetupScreenRatio();
// The screen's safe area, before it was lowered.
Vector2 HardwareScreenSize();

} // namespace VQX::GameManager
