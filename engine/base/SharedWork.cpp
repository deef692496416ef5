#include "engine/base/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine {
namespace {

thread_local bool onWorker = false;

// The threads that take the shared work, made once, at the first share, and living until the run ends: making
// threads anew for each share cost more than the smaller shares themselves, and on a busy processor they started so
// late that the caller had done most of the work alone by then.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t count)
    {
        threads.reserve(count);
        try {
            while (threads.size() < count)
                threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            // The system gives no more threads: the work shares out among those it gave.
        }
    }

    // Runs what is still queued, then ends the workers in turn.
    ~WorkerPool()
    {
        {
            const std::scoped_lock lock(mutex);
            ending = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    std::size_t Size() const { return threads.size(); }

    // Queues `copies` runs of the task; false, and nothing queued, once the pool is ending or has no workers.
    bool Post(const std::function<void()>& task, std::size_t copies = 1)
    {
        {
            const std::scoped_lock lock(mutex);
            if (ending || threads.empty())
                return false;
            queue.insert(queue.end(), copies, task);
        }
        // Each copy wakes one worker: the others sleep on.
        if (copies >= threads.size()) {
            wake.notify_all();
        } else {
            for (std::size_t copy = 0; copy < copies; ++copy)
                wake.notify_one();
        }
        return true;
    }

private:
    void Serve()
    {
        onWorker = true;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return ending || !queue.empty(); });
            if (queue.empty())
                return;
            const std::function<void()> task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool ending = false;
    std::vector<std::thread> threads;
};

// Set once the pool has ended, so that work handed over later, at the run's very end, runs on its caller.
constinit std::atomic<bool> poolEnded = false;

// As many workers as the cores, less the thread that hands the work over and works too.
std::size_t WorkerCount()
{
    return std::max(1u, std::thread::hardware_concurrency()) - 1;
}

WorkerPool* Pool()
{
    struct Ending {
        WorkerPool pool{WorkerCount()};
        ~Ending() { poolEnded = true; }
    };
    if (poolEnded)
        return nullptr;
    static Ending held;
    return &held.pool;
}

// One call's shared work. Its workers hold it, so that one that starts after the call has returned finds it closed
// and leaves; the work itself is used only by workers that joined before it closed, which the call waits for.
class Sharing {
public:
    Sharing(std::size_t count, const std::function<void(std::size_t)>& work) : count(count), work(work) {}

    void TakeTurns() noexcept
    {
        for (std::size_t taken = next++; taken < count; taken = next++) {
            try {
                work(taken);
            } catch (...) {
                Fail(std::current_exception());
            }
        }
    }

    // For a worker: takes turns unless the call has closed.
    void Help() noexcept
    {
        {
            const std::scoped_lock lock(mutex);
            if (closed)
                return;
            ++helping;
        }
        TakeTurns();
        const std::scoped_lock lock(mutex);
        if (--helping == 0)
            idle.notify_all();
    }

    // For the caller, once its own turns are done: lets no more workers join and waits for those that did. A worker
    // that has not started yet is not waited for, so a piece that shares out work of its own cannot wait on a worker
    // that is itself waiting.
    void Close()
    {
        std::unique_lock lock(mutex);
        closed = true;
        idle.wait(lock, [this] { return helping == 0; });
        if (fault)
            std::rethrow_exception(fault);
    }

private:
    void Fail(std::exception_ptr thrown) noexcept
    {
        const std::scoped_lock lock(mutex);
        if (!fault)
            fault = std::move(thrown);
        next = count;
    }

    const std::size_t count;
    const std::function<void(std::size_t)>& work;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable idle;
    std::size_t helping = 0;
    bool closed = false;
    std::exception_ptr fault;
};

} // namespace

void ShareOut(std::size_t count, const std::function<void(std::size_t)>& work)
{
    WorkerPool* pool = count > 1 ? Pool() : nullptr;
    const std::size_t helpers = pool ? std::min(count - 1, pool->Size()) : 0;
    if (helpers == 0) {
        for (std::size_t index = 0; index < count; ++index)
            work(index);
        return;
    }
    const auto sharing = std::make_shared<Sharing>(count, work);
    pool->Post([sharing] { sharing->Help(); }, helpers);
    sharing->TakeTurns();
    sharing->Close();
}

namespace Workers {

void Run(std::function<void()> task)
{
    WorkerPool* pool = Pool();
    if (!pool || !pool->Post(task))
        task();
}

void Run(const std::function<void()>& task, std::size_t copies)
{
    WorkerPool* pool = copies > 0 ? Pool() : nullptr;
    if (pool && pool->Post(task, copies))
        return;
    for (std::size_t copy = 0; copy < copies; ++copy)
        task();
}

std::size_t Count()
{
    const WorkerPool* pool = Pool();
    return pool ? pool->Size() : 0;
}

} // namespace Workers

bool IsWorkerThread()
{
    return onWorker;
}

} // namespace Engine
