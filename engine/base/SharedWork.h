#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

// Runs `work` for each index below `count`, spread over the cores: each thread takes the next index left, the calling
// thread among them, and the call returns once all are done. Pieces of work must share nothing that one of them
// changes. What a piece throws is thrown here, once all have ended; no index is handed out after it. A piece may share
// out work of its own: the calling thread never waits for a worker that has not started.
void ShareOut(std::size_t count, const std::function<void(std::size_t)>& work);

namespace Workers {
// Runs `task`, which throws nothing, on one of the workers, or here, at once, where there are none (a single core, or
// the run is ending).
void Run(std::function<void()> task);
// Runs `copies` of `task` at once, each on a worker of its own while there are enough, or here, one after another,
// where there are none: for work that each copy takes pieces of until none is left, started without the caller's
// joining in.
void Run(const std::function<void()>& task, std::size_t copies);
// How many workers there are: none on a single core, or once the run is ending.
std::size_t Count();
} // namespace Workers

// Starts `task` on one of the workers (see Workers::Run) and gives the future of what it returns or throws. The
// future does not wait for the task when it goes: what the task uses, it must own or outlive.
template <class Task>
auto StartOnWorker(Task task) -> std::future<std::invoke_result_t<Task&>>
{
    auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Task&>()>>(std::move(task));
    auto result = packaged->get_future();
    Workers::Run([packaged] { (*packaged)(); });
    return result;
}

// Whether this thread is one of the workers, which live until the run ends: per-thread state that a task makes is
// not released by the thread's end until then.
bool IsWorkerThread();

} // namespace Engine
