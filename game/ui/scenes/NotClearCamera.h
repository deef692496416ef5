#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {

// Marks a camera that stays when its scene is loaded beside the hub's.
class NotClearCamera : public Component {};

} // namespace VQX
