#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX::GameManager {

// Releases all sound and registers a set: the application's own for the title, or the one in the bundles for the game.
// The set's banks load side by side. `endCallback` gets the first failure, or success; when the player answers an error
// dialog with anything but retry, it gets that answer.
Task ChangeSoundReference(bool isLocal, DelegateContactEnd endCallback = {});

} // namespace VQX::GameManager
