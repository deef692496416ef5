#include "engine/base/PerRun.h"
#include "tests/driver/Script.h"

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace Journey {
namespace {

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

Engine::PerRun<std::optional<FullDisk>> fullDisk;

void Fill(Driver&, Arguments)
{
    fullDisk->emplace();
}
JOURNEY_COMMAND("disk full", Fill);

void Free(Driver&, Arguments)
{
    fullDisk->reset();
}
JOURNEY_COMMAND("disk free", Free);

} // namespace
} // namespace Journey
