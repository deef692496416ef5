#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A mistake in the program or in its own content. The game goes on after one; tests and journeys fail on it.
struct Fault {
    enum class Kind { Error, NotBuilt };

    Kind kind = Kind::Error;
    std::string message;
};

// Thrown on the use of an empty or dead handle.
class DeadHandle : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

void ReportFault(std::string message);

// Reports the exception that is being handled. Call it inside a catch block.
void ReportCurrentException(std::string_view where);

// Marks a step whose area is not written yet. The caller goes on with its failure path.
void NotBuilt(std::string_view what);

// Runs `action`, turning an exception into a fault.
template <class Action>
void RunGuarded(std::string_view where, Action&& action)
{
    try {
        action();
    } catch (...) {
        ReportCurrentException(where);
    }
}

// Receives the faults for as long as it lives, in place of any older watcher.
class FaultWatcher {
public:
    explicit FaultWatcher(std::function<void(const Fault&)> handler);
    ~FaultWatcher();
    FaultWatcher(const FaultWatcher&) = delete;
    FaultWatcher& operator=(const FaultWatcher&) = delete;

    void Notify(const Fault& fault) const { handler(fault); }

private:
    std::function<void(const Fault&)> handler;
};

} // namespace Engine
