#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A phone's run-time permissions. A desktop program already has all that its user has: each is granted at once,
// except those that a test has chosen to refuse.
namespace Engine::Permissions {

bool IsGranted(std::string_view name);

// Asks the system; the answer comes through `answer` (possibly before this returns).
void RequestSystemPermission(std::string_view name, std::function<void(bool granted)> answer);

// For tests: these names are refused from now on, for the rest of the run.
void SetRefused(std::vector<std::string> names);

} // namespace Engine::Permissions
