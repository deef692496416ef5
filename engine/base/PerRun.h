#pragma once

#include <utility>

namespace Engine {

// The state that belongs to one run of the application.
namespace RunState {

// Destroys every PerRun value, the newest first. The application does this as the last step of its shutdown.
void Clear();

void Enlist(void* owner, void (*destroy)(void* owner));

} // namespace RunState

// A static variable that is made at its first use and destroyed at the end of the run, so that a restart or the next
// test starts clean:
//
//     PerRun<State> state;
//     state->count++;
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*()
    {
        if (!value) {
            value = new T();
            RunState::Enlist(this,
                             [](void* self) { delete std::exchange(static_cast<PerRun*>(self)->value, nullptr); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

    // The value if this run has made it, for destructors that must not bring it back.
    T* IfMade() const { return value; }

private:
    T* value = nullptr;
};

} // namespace Engine
