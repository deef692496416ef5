/*
 * Logs each fault and passes it to the newest living watcher, if there is one. The reporting
 * functions differ only in how they build the message and kind; all end in Report. Watchers enter
 * and leave the shared list through their constructor and destructor, so nested ones take over
 * from each other.
 */
#include "engine/base/Fault.h"

#include "engine/base/Log.h"

#include <vector>

namespace Engine {
namespace {

// Watchers outlive runs, so that they also see the faults of a shutdown.
std::vector<const FaultWatcher*> watchers;

void Report(const Fault& fault)
{
    Log::Error("fault: {}", fault.message);
    if (!watchers.empty())
        watchers.back()->Notify(fault);
}

} // namespace

void ReportFault(std::string message)
{
    Report({.message = std::move(message)});
}

void ReportCurrentException(std::string_view where)
{
    // The bare throw raises the current exception again so that its type can be told here. With
    // none being handled it ends the program.
    try {
        throw;
    } catch (const std::exception& exception) {
        ReportFault(fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        ReportFault(fmt::format("{}: unknown exception", where));
    }
}

void NotBuilt(std::string_view what)
{
    Report({.kind = Fault::Kind::NotBuilt, .message = fmt::format("not built: {}", what)});
}

FaultWatcher::FaultWatcher(std::function<void(const Fault&)> handler) : handler(std::move(handler))
{
    watchers.push_back(this);
}

FaultWatcher::~FaultWatcher()
{
    // Removal goes by address, so watchers may die in any order and the newest one left receives
    // the next fault.
    std::erase(watchers, this);
}

} // namespace Engine
