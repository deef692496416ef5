#include "engine/base/Log.h"

#include <cstdio>

namespace Engine::Log {
namespace {

// An option of the process, not of one run: it holds across a restart.
bool isEnabled = false;

constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

} // namespace

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

bool IsEnabled()
{
    return isEnabled;
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments)
{
    if (!isEnabled)
        return;
    const std::string line =
        fmt::format("[{}] {}\n", LevelNames[static_cast<int>(level)], fmt::vformat(format, arguments));
    std::fputs(line.c_str(), stderr);
}

} // namespace Engine::Log
