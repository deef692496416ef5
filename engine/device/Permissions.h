#pragma once

#include <string_view>

// A phone's run-time permissions. A desktop program already has all that its user has.
namespace Engine::Permissions {

inline bool IsGranted(std::string_view)
{
    return true;
}

inline void Request(std::string_view) {}

} // namespace Engine::Permissions
