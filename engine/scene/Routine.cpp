/*
 * Runs a started task's chain of coroutines from one wait to the next. Run resumes frames until
 * one suspends on a Wait, and Poll calls it again once that wait is over in its phase. A finished
 * root goes through Finish, which reports its exception, frees the frames and runs the routines
 * that waited on it. While isExecuting is set the task's own code is on the stack, so Stop only
 * leaves a request, which Run or Poll carries out afterwards.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Fault.h"
#include "engine/scene/Time.h"

namespace Engine {

Routine::Routine(Task task) : root(std::move(task))
{
    hasEnded = !root;
    if (root)
        SwitchTo(root.frame);
}

void Routine::Run()
{
    if (hasEnded)
        return;
    // The task may drop the last outside handle to this routine while it runs.
    const std::shared_ptr<Routine> self = shared_from_this();
    wait = {};

    // Tasks hand over to each other through this loop, so a long chain of them needs no deep stack.
    isExecuting = true;
    do {
        isSwitching = false;
        current.resume();
    } while (isSwitching);
    isExecuting = false;

    if (root.frame.done())
        Finish();
    else if (isStopRequested)
        End();
}

void Routine::Poll(Wait::Phase phase)
{
    if (hasEnded || isExecuting || wait.phase != phase)
        return;
    const bool isOver = IsWaitOver();
    if (isStopRequested)
        End();
    else if (isOver)
        Run();
}

bool Routine::IsWaitOver()
{
    if (wait.phase == Wait::Phase::EndOfFrame)
        return true;
    if (wait.task)
        return wait.task->hasEnded;
    // A wait begun in frame 10 is first tested here in frame 11; a wait without a condition is
    // then over.
    if (waitFrame == Time::FrameCount())
        return false;

    // The condition is the task's own code: it may stop the task, and what it throws is thrown inside the task.
    bool isOver = true;
    isExecuting = true;
    try {
        isOver = !wait.isOver || wait.isOver();
    } catch (...) {
        conditionFailure = std::current_exception();
    }
    isExecuting = false;
    return isOver;
}

void Routine::Stop()
{
    if (hasEnded)
        return;
    isStopRequested = true;
    if (!isExecuting)
        End();
}

void Routine::SwitchTo(Task::Frame frame)
{
    frame.promise().routine = this;
    current = frame;
    isSwitching = true;
}

void Routine::Suspend(Wait newWait)
{
    wait = std::move(newWait);
    waitFrame = Time::FrameCount();
    if (wait.task)
        wait.task->waiters.push_back(weak_from_this());
}

void Routine::RethrowConditionFailure()
{
    if (conditionFailure)
        std::rethrow_exception(std::exchange(conditionFailure, nullptr));
}

void Routine::NoteThrower(const char* name, std::exception_ptr exception)
{
    // The same exception passing up through parents keeps the name of the innermost task that
    // threw it.
    if (std::exchange(lastException, exception) != exception)
        throwerName = name;
}

void Routine::Finish()
{
    if (const std::exception_ptr exception = root.frame.promise().exception)
        RunGuarded(throwerName, [&] { std::rethrow_exception(exception); });
    End();

    for (const std::weak_ptr<Routine>& weak : std::exchange(waiters, {})) {
        const std::shared_ptr<Routine> waiter = weak.lock();
        // An earlier waiter's code may have stopped this one or moved it to another wait.
        if (waiter && waiter->wait.task.get() == this)
            waiter->Run();
    }
}

void Routine::End()
{
    const std::shared_ptr<Routine> self = shared_from_this();
    // Set before the frames die, so a scope guard that calls Stop returns at once.
    hasEnded = true;
    wait = {};
    root = {};
}

} // namespace Engine
