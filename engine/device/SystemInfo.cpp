#include "engine/device/SystemInfo.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>

namespace Engine::SystemInfo {
namespace {

utsname Kernel()
{
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::string OperatingSystem()
{
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string DeviceModel()
{
    const std::string product = Strings::Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(""));
    return product.empty() ? Kernel().machine : product;
}

std::string ApplicationVersion()
{
    return APPLICATION_VERSION;
}

int BuildNumber()
{
    int number = 0;
    for (const std::string& part : Strings::Split(ApplicationVersion(), '.'))
        number = number * 100 + Strings::ParseInt(part).value_or(0);
    return number;
}

std::int64_t UsedMemory()
{
    // The second number is the resident size in pages.
    const std::vector<std::string> sizes = Strings::Split(Files::Read("/proc/self/statm").value_or(""), ' ');
    return sizes.size() < 2 ? 0 : Strings::ParseInt64(sizes[1]).value_or(0) * sysconf(_SC_PAGESIZE);
}

void ReturnFreedMemory()
{
    malloc_trim(0);
}

void BoundFreedMemory()
{
    // Left to itself the C library raises both bounds each time a block with a mapping of its own is freed, up to
    // 32 MB for such a block and 64 MB for the free top that an arena keeps. A screen's pictures are such blocks, so
    // the arenas of the threads that load and draw kept more and more at their tops, which ReturnFreedMemory cannot
    // reach (it trims the first arena's top alone), and the first arena kept holes between pictures: 8 MB more in the
    // threads' arenas over the first five trips to a battle, and 15 MB more in the first. With fixed bounds a picture
    // of more than a megabyte has a mapping of its own, given back whole when freed, and an arena gives back its top
    // beyond its bound. That costs a fifth more page faults, some 12,000 a battle's trip, nearly all as pictures load.
    constexpr int OwnMappingBytes = 1 << 20;
    // The software device bins each 3D frame's triangles on the main thread into blocks of 64 KB and frees them as
    // their pixels are done: some 23 MB a battle frame, up to 10 MB of it at once. With a top of one megabyte the first
    // arena gave those pages back several times a frame and took them fresh again, some 170-580 page faults a battle
    // frame on the thread that bounds it; with 8 MB it still gave back 8-10 MB at a time. ReturnFreedMemory still
    // trims the first arena's top at a change of screen.
    constexpr int KeptTopBytes = 16 << 20;
    // Every thread allocates from the first arena. Another arena trims its top only beyond KeptTopBytes, which
    // ReturnFreedMemory cannot change, and the threads that load and draw move from arena to arena as they meet each
    // other's locks: over 100 trips between the title and home each of some fifteen arenas kept a little more, 22.9 MB
    // resident more in all where the live blocks grew by 0.4 MB. With one arena the same trips hold 0.7 MB more, and
    // the process 40 MB less. Set before any thread has taken an arena of its own.
    constexpr int Arenas = 1;
    mallopt(M_ARENA_MAX, Arenas);
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
}

std::int64_t FreeSpace(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

bool IsNetworkReachable()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool isReachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        isReachable |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return isReachable;
}

} // namespace Engine::SystemInfo
