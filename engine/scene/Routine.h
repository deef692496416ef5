#pragma once

#include "engine/scene/Task.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A started task together with the chain of tasks that it awaits directly. Internal to the scene code.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    explicit Routine(Task task);

    bool IsGoing() const { return !hasEnded && !isStopRequested; }

    // Runs up to the next wait.
    void Run();

    // Runs if the wait belongs to `phase` and is over.
    void Poll(Wait::Phase phase);

    void Stop();

    // For the awaiters.
    void SwitchTo(Task::Frame frame);
    void Suspend(Wait newWait);
    void RethrowConditionFailure();
    void NoteThrower(const char* name, std::exception_ptr exception);

private:
    bool IsWaitOver();
    void Finish();
    void End();

    Task root;
    Task::Frame current;
    Wait wait;
    std::int64_t waitFrame = 0;
    std::vector<std::weak_ptr<Routine>> waiters;
    std::exception_ptr conditionFailure;
    std::exception_ptr lastException;
    const char* throwerName = "";
    bool isSwitching = false;
    bool isExecuting = false;
    bool isStopRequested = false;
    bool hasEnded = false;
};

} // namespace Engine
