#pragma once

#include <string_view>

namespace Journey {

// Opens the bundle that the scene table names for a scene, and all that it depends on, without the game's bundle
// manager. False when the table has no such scene.
bool OpenBundlesOfScene(std::string_view sceneName);

} // namespace Journey
