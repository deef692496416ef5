#pragma once

#include "game/ui/scenes/SceneLoading.h"

namespace VQX::Battle {

// What the scene loading asks of the battle about a merged scene (`GameManager::InstallLoadedSceneHooks`).
GameManager::LoadedSceneHooks LoadedSceneHooks();

} // namespace VQX::Battle
