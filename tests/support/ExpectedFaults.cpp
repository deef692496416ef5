/*
 * Gathers fault messages through a watcher destroyed before their list.
 */
#include "tests/support/ExpectedFaults.h"

namespace Engine::Testing {

ExpectedFaults::ExpectedFaults() : watcher([this](const Fault& fault) { messages.push_back(fault.message); }) {}

} // namespace Engine::Testing
