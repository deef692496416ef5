#pragma once

#include "engine/base/Outcome.h"
#include "engine/base/ScopeExit.h"
#include "game/Prelude.h"

#include <functional>

// A flow is a task that chains windows and server calls. `Execute` builds it, and its caller runs it. The callback
// comes exactly once: at the end or, when the task is stopped, with the result reached so far.
namespace VQX::Flow {

// The guard that keeps that promise. Declare it after the result.
template <class Result>
auto ReportAtEnd(std::function<void(const Result&)> callback, const Result& result)
{
    return ScopeExit([callback = std::move(callback), &result] {
        if (callback)
            callback(result);
    });
}

// The same for a flow whose steps share a cell for the result. An empty one is reported as a new result.
template <class Result>
auto ReportAtEnd(std::function<void(const Result&)> callback, const Outcome<Result>& result)
{
    return ScopeExit([callback = std::move(callback), result] {
        if (callback)
            callback(result.ValueOr({}));
    });
}

} // namespace VQX::Flow
