#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine::Audio {

// Runs one piece of work at a time on a thread of its own, while the caller goes on until it needs the work done. What
// the work throws does not end the process from that thread: it is thrown again to the caller, at its next wait.
class MixingThread {
public:
    MixingThread();
    ~MixingThread();
    MixingThread(const MixingThread&) = delete;
    MixingThread& operator=(const MixingThread&) = delete;

    // Waits for the work handed over before.
    void Start(std::function<void()> work);
    void Wait();
    // Waits as Wait does, but hands back what the work threw instead of throwing it.
    std::exception_ptr WaitForFailure();

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending; // until it has been done
    std::exception_ptr failure;    // until the caller has been told
    bool isEnding = false;
    std::thread thread; // last: it starts serving once the rest is made
};

} // namespace Engine::Audio
