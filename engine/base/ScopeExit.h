#pragma once

#include "engine/base/Fault.h"

#include <utility>

namespace Engine {

// Runs an action when its scope is left, also when the task that holds it is stopped. What the action throws is a
// fault.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit()
    {
        if (isArmed)
            RunGuarded("scope guard", action);
    }

    void Dismiss() { isArmed = false; }

private:
    Action action;
    bool isArmed = true;
};

} // namespace Engine
