#include "engine/audio/MixingThread.h"

#include <utility>

namespace Engine::Audio {

MixingThread::MixingThread() : thread([this] { Serve(); }) {}

MixingThread::~MixingThread()
{
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

void MixingThread::Start(std::function<void()> work)
{
    if (const std::exception_ptr failed = WaitForFailure())
        std::rethrow_exception(failed);
    {
        const std::scoped_lock lock(mutex);
        pending = std::move(work);
    }
    changed.notify_all();
}

void MixingThread::Wait()
{
    if (const std::exception_ptr failed = WaitForFailure())
        std::rethrow_exception(failed);
}

std::exception_ptr MixingThread::WaitForFailure()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending; });
    return std::exchange(failure, nullptr);
}

// The lock is let go while the work runs, and before the caller is woken, so that it never wakes only to wait on the
// lock again.
void MixingThread::Serve()
{
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isEnding || pending; });
        if (isEnding)
            return;
        const std::function<void()> work = pending;
        lock.unlock();
        std::exception_ptr failed;
        try {
            work();
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        pending = nullptr;
        failure = std::move(failed);
        lock.unlock();
        changed.notify_all();
        lock.lock();
    }
}

} // namespace Engine::Audio
