#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Engine {

// A shared cell for the result of a callback. The callback may outlive the task that waits for it:
//
//     Outcome<int> choice;
//     co_await Ask({.endCallback = choice.Setter()});
//     if (choice) Use(*choice);
template <class T>
class Outcome {
public:
    // A callback that stores its first argument.
    auto Setter() const
    {
        return [cell = cell](T value, auto&&...) { *cell = std::move(value); };
    }

    // A callback that stores `value`, whatever it is called with.
    auto SetterOf(T value) const
    {
        return [cell = cell, value = std::move(value)](auto&&...) { *cell = value; };
    }

    void Set(T value) const { *cell = std::move(value); }
    void Reset() const { cell->reset(); }

    // Whether a result has arrived. An outcome can be awaited for that.
    bool IsDone() const { return cell->has_value(); }
    explicit operator bool() const { return IsDone(); }

    // These throw while there is no result.
    T& operator*() const { return cell->value(); }
    T* operator->() const { return &cell->value(); }

    T ValueOr(T fallback) const { return cell->value_or(std::move(fallback)); }

private:
    std::shared_ptr<std::optional<T>> cell = std::make_shared<std::optional<T>>();
};

} // namespace Engine
