#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>

namespace VQX::Menu {

// The first league's challenge with no stamina left: the shortage window with its recoveries, which the league
// allows only so often. `release` lifts the caller's input block, unless a failed contact leaves for the title. The
// challenge is not resumed: the player presses again.
Task PvEStaminaShortage(int recoveriesUsed, std::function<void()> release);

} // namespace VQX::Menu
