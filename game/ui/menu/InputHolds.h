#pragma once

#include <string>

namespace Engine {
struct UntakenPress;
}

namespace VQX::GameManager {

// What keeps touches from the controls just now: the event switch, loads, windows, the button lock and the menu
// root's switches. "nothing holds" when nothing does.
std::string DescribeInputHolds();

// Logs a press that no control took, with what held input at that moment.
void LogUntakenPress(const Engine::UntakenPress& press);

} // namespace VQX::GameManager
