#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

namespace Engine {

class Routine;

// A started task. It tests false once the task has ended or was stopped, and can be awaited from any host.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Routine> routine) : routine(std::move(routine)) {}

    explicit operator bool() const;

    // Runs the task's scope guards and ends it. A task that stops itself still runs to its next wait.
    void Stop() const;

private:
    friend class Wait;

    std::shared_ptr<Routine> routine;
};

// What a task is suspended on. Make one with the functions below.
class Wait {
public:
    enum class Phase { Tasks, EndOfFrame };

    // Over in the next frame.
    Wait() = default;
    explicit Wait(Phase phase) : phase(phase) {}
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}
    explicit Wait(const TaskHandle& task) : task(task.routine) {}

    bool IsOverAlready() const;

private:
    friend class Routine;

    Phase phase = Phase::Tasks;
    std::function<bool()> isOver;
    std::shared_ptr<Routine> task;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait WaitFrames(int count);

// After this frame has been drawn.
[[nodiscard]] Wait EndOfFrame();

// These take one frame at least.
[[nodiscard]] Wait WaitSeconds(float seconds);
[[nodiscard]] Wait WaitRealSeconds(float seconds);

// The condition is tested at once and then once a frame. It lives in the waiting task, so it may capture by reference.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);
[[nodiscard]] Wait WaitWhile(std::function<bool()> condition);

// Whatever can say that it has ended can be awaited, itself or through a pointer. An empty pointer costs one frame.
// An operation that can end without being "done" says so in an IsFinished(), which is asked instead.
template <class T>
concept Waitable =
    requires(T& operation) { bool(operation.IsFinished()); } || requires(T& operation) { bool(operation.IsDone()); };

template <class T>
concept WaitablePointer =
    !Waitable<T> && requires(T& pointer) { requires Waitable<std::remove_reference_t<decltype(*pointer)>>; };

// An operation that also says how it ended. Awaiting one through its pointer gives a copy of that result, so that a
// caller can write `if (auto result = co_await operation; result.IsError())`; an empty pointer gives an empty result.
template <class T>
concept WithResult = requires(const T& operation) { operation.Result(); };

template <Waitable T>
bool HasFinished(T& operation)
{
    if constexpr (requires { operation.IsFinished(); })
        return operation.IsFinished();
    else
        return operation.IsDone();
}

// A coroutine. Calling one only builds it: `host.Start(task)` or `co_await task` runs it, at once, up to its first
// wait. An exception passes up through directly awaited tasks and is one fault at the outermost.
//
// Take parameters by value, and never make a lambda with captures a coroutine.
class [[nodiscard]] Task {
public:
    class Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    // A task that does nothing: the body of a virtual step with nothing to do is `return {};`.
    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    explicit operator bool() const { return static_cast<bool>(frame); }

private:
    friend class Routine;

    explicit Task(Frame frame) : frame(frame) {}

    Frame frame;
};

class Task::Promise {
public:
    Promise() = default;

    // A member coroutine keeps the memory of its object, since it may run on a host that lives longer.
    template <class Owner, class... Args>
        requires requires(Owner& owner) { owner.weak_from_this(); }
    explicit Promise(Owner& owner, Args&...) : owner(owner.weak_from_this().lock())
    {}

    struct WaitAwaiter {
        bool await_ready() const;
        void await_suspend(Frame waiter);
        void await_resume() const;

        Wait wait;
        Routine* routine;
    };

    struct ChildAwaiter {
        bool await_ready() const { return !child; }
        void await_suspend(Frame parent) const;
        void await_resume() const;

        Task child;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Task get_return_object(std::source_location where = std::source_location::current());
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    ChildAwaiter await_transform(Task child) const;
    WaitAwaiter await_transform(Wait wait) const;
    WaitAwaiter await_transform(const TaskHandle& task) const;

    template <Waitable T>
    WaitAwaiter await_transform(T&& operation) const
    {
        return await_transform(WaitUntil([&operation] { return HasFinished(operation); }));
    }

    template <WaitablePointer T>
    WaitAwaiter await_transform(T operation) const
    {
        if (!operation)
            return await_transform(NextFrame());
        return await_transform(WaitUntil([operation] { return !operation || HasFinished(*operation); }));
    }

    template <WaitablePointer T>
        requires WithResult<std::remove_cvref_t<decltype(*std::declval<T&>())>>
    auto await_transform(T operation) const
    {
        using Result = std::remove_cvref_t<decltype(operation->Result())>;
        struct ResultAwaiter : WaitAwaiter {
            T operation;
            Result await_resume() const
            {
                WaitAwaiter::await_resume();
                return operation ? Result(operation->Result()) : Result();
            }
        };
        WaitAwaiter wait =
            operation ? await_transform(WaitUntil([operation] { return !operation || HasFinished(*operation); }))
                      : await_transform(NextFrame());
        return ResultAwaiter{std::move(wait), std::move(operation)};
    }

private:
    friend class Routine;

    std::shared_ptr<const void> owner;
    const char* name = "";
    Routine* routine = nullptr;
    Frame parent;
    std::exception_ptr exception;
};

} // namespace Engine
