#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Engine::Testing {

// While one lives, a write to a file fails once the file would grow past `room` bytes, as on a full disk; with no room,
// every write fails. The process is not stopped by the signal that such a write raises.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : usualHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usualLimit);
        const rlimit full{.rlim_cur = room, .rlim_max = usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &usualLimit);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    void (*usualHandler)(int);
    rlimit usualLimit{};
};

} // namespace Engine::Testing
