#include "engine/base/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Engine {

void ShareOut(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t taken = next++; taken < count; taken = next++)
            work(taken);
    };
    const std::size_t threadCount = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < threadCount; ++helper)
        helpers.push_back(std::async(std::launch::async, takeTurns));
    // The helpers must end before what they use leaves scope, whatever this thread's share throws.
    std::exception_ptr fault;
    try {
        takeTurns();
    } catch (...) {
        fault = std::current_exception();
        next = count;
    }
    for (std::future<void>& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!fault)
                fault = std::current_exception();
        }
    }
    if (fault)
        std::rethrow_exception(fault);
}

} // namespace Engine
