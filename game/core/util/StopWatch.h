#pragma once

#include <string_view>

// Marks the ends of a span whose time is worth knowing. This edition measures nothing.
namespace VQX::GameManager {

inline void Debug_StopWatch_Start(std::string_view /*inLabel*/) {}
inline void Debug_StopWatch_Stop(std::string_view /*inLabel*/) {}

} // namespace VQX::GameManager
