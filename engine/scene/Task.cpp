/*
 * Builds the waits and connects coroutine frames to the Routine that runs them. Awaiting a Wait
 * stores it in the routine and suspends; awaiting a Task makes the child the current frame, and
 * its final awaiter switches back to the parent. Neither resumes a frame itself: SwitchTo only
 * marks the next one for the loop in Routine::Run.
 */
#include "engine/scene/Task.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Thirty steps of 1/30 s must count as one second.
constexpr double TimeTolerance = 1e-5;

Wait WaitOnClock(double (*clock)(), float seconds)
{
    // At clock 5, two seconds end at 6.99999. The frame test makes even a wait of zero seconds
    // last until the next frame.
    return Wait([clock, end = clock() + seconds - TimeTolerance, startFrame = Time::FrameCount()] {
        return Time::FrameCount() > startFrame && clock() >= end;
    });
}

} // namespace

TaskHandle::operator bool() const
{
    return routine && routine->IsGoing();
}

void TaskHandle::Stop() const
{
    if (routine)
        routine->Stop();
}

bool Wait::IsOverAlready() const
{
    // With neither a task nor a condition the answer is false, so NextFrame and an empty
    // TaskHandle suspend for a frame.
    return task ? !task->IsGoing() : isOver && isOver();
}

Wait NextFrame()
{
    return {};
}

Wait WaitFrames(int count)
{
    // Three frames from frame 10 are over in frame 13; a count of zero or less does not suspend at
    // all.
    return Wait([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; });
}

Wait EndOfFrame()
{
    return Wait(Wait::Phase::EndOfFrame);
}

Wait WaitSeconds(float seconds)
{
    return WaitOnClock(Time::Elapsed, seconds);
}

Wait WaitRealSeconds(float seconds)
{
    return WaitOnClock(Time::UnscaledElapsed, seconds);
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

Wait WaitWhile(std::function<bool()> condition)
{
    return Wait([condition = std::move(condition)] { return !condition(); });
}

Task::Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}

Task& Task::operator=(Task&& other) noexcept
{
    // The new frame is in place before the old one is destroyed at the end of the scope, and
    // assigning a task to itself keeps its frame.
    const Task replaced(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Task::~Task()
{
    if (frame)
        frame.destroy();
}

Task Task::Promise::get_return_object(std::source_location where)
{
    name = where.function_name();
    return Task(Frame::from_promise(*this));
}

void Task::Promise::unhandled_exception()
{
    exception = std::current_exception();
    routine->NoteThrower(name, exception);
}

Task::Promise::ChildAwaiter Task::Promise::await_transform(Task child) const
{
    return {std::move(child)};
}

Task::Promise::WaitAwaiter Task::Promise::await_transform(Wait wait) const
{
    return {std::move(wait), routine};
}

Task::Promise::WaitAwaiter Task::Promise::await_transform(const TaskHandle& task) const
{
    return await_transform(Wait(task));
}

bool Task::Promise::WaitAwaiter::await_ready() const
{
    return wait.IsOverAlready();
}

void Task::Promise::WaitAwaiter::await_suspend(Frame)
{
    routine->Suspend(std::move(wait));
}

void Task::Promise::WaitAwaiter::await_resume() const
{
    // What the condition threw during a poll surfaces here, at the co_await, where the task can
    // catch it.
    routine->RethrowConditionFailure();
}

void Task::Promise::ChildAwaiter::await_suspend(Frame parent) const
{
    child.frame.promise().parent = parent;
    parent.promise().routine->SwitchTo(child.frame);
}

void Task::Promise::ChildAwaiter::await_resume() const
{
    // The child's frame still exists, since this awaiter owns it and the final awaiter left it
    // suspended.
    if (child && child.frame.promise().exception)
        std::rethrow_exception(child.frame.promise().exception);
}

void Task::Promise::FinalAwaiter::await_suspend(Frame finished) const noexcept
{
    // The root has no parent: nothing is switched to, Run's loop ends and finds the frame done.
    if (const Promise& promise = finished.promise(); promise.parent)
        promise.routine->SwitchTo(promise.parent);
}

} // namespace Engine
