#pragma once

#include "engine/scene/Task.h"
#include "game/data/player/PlayerFwd.h"

namespace VQX::GameManager {

// Shows the item or the sword that a present holds. Any other present, or none, gives an empty handle.
TaskHandle CreateDetailWindow_ByPresentData(const std::shared_ptr<UserPresentData>& present);

} // namespace VQX::GameManager
