#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Engine::Testing {

// While one lives, every write to a file fails, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usualLimit);
        const rlimit noRoom{.rlim_cur = 0, .rlim_max = usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &noRoom);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usualLimit); }

private:
    rlimit usualLimit{};
};

} // namespace Engine::Testing
