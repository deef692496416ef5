#pragma once

#include <functional>
#include <utility>

namespace VQX {

// Calls a callback that may be unset. It takes a copy, since a handler may replace the very callback that is running.
template <class Signature, class... Args>
void CallIfSet(std::function<Signature> callback, Args&&... arguments)
{
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

} // namespace VQX
