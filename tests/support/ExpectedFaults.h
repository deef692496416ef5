#pragma once

#include "engine/base/Fault.h"

#include <string>
#include <vector>

namespace Engine::Testing {

// Collects the faults of its scope, which would otherwise fail the test.
class ExpectedFaults {
public:
    ExpectedFaults();

    const std::vector<std::string>& Messages() const { return messages; }

private:
    std::vector<std::string> messages;
    FaultWatcher watcher;
};

} // namespace Engine::Testing
