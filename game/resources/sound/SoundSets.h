#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX::GameManager {

// Releases all sound and registers a set: the application's own for the title, or the one in the bundles for the game.
// `endCallback` gets the first failure, or success. When the player answers the error dialog with anything but retry,
// the task ends there, with that answer.
Task ChangeSoundReference(bool isLocal, DelegateContactEnd endCallback = {});

} // namespace VQX::GameManager
