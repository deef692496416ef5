#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Marks a camera that stays when its scene is loaded beside the hub's.
class NotClearCamera : public Component {};

// Marks such a camera as a cutscene's: it is inactive until the cutscene plays.
class BattleCutsceneMarker : public Component {};

} // namespace VQX
