#pragma once

#include <functional>

namespace Journey {

// Gives an application without the hub its bundle and cache managers.
void AddBundleManagers();

// Brings up the application's bundles and both resident sets, with no hub and no login. `step` runs one frame.
void LoadResidentResources(const std::function<void()>& step);

} // namespace Journey
