#pragma once

#include <functional>
#include <string>

// A phone's advertising identifier. A desktop has none.
namespace Engine::Advertising {

using Answer = std::function<void(const std::string& identifier, bool isTrackingEnabled, const std::string& error)>;

// False when the platform has no identifier, and then no answer comes.
inline bool RequestIdentifier(const Answer&)
{
    return false;
}

} // namespace Engine::Advertising
