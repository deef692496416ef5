/*
 * Prints the run's frame times, felt seconds, object count and memory use as one line of JSON.
 */
#include "engine/device/SystemInfo.h"
#include "engine/scene/Scene.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <algorithm>

namespace Journey {
namespace {

constexpr double BytesPerMegabyte = 1024 * 1024;

// Needs ascending times and rounds the rank down without interpolating: of 10 times, percent 99
// takes index 9 * 99 / 100 = 8, not the largest. The check for empty keeps size() - 1 from
// wrapping round.
double Percentile(const std::vector<double>& sorted, std::size_t percent)
{
    return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
}

void Stats(Driver& driver, Arguments)
{
    driver.Step();
    std::vector<double> times = driver.TakeFrameTimes();
    std::ranges::sort(times);
    fmt::print(R"({{"frames":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"frame_ms_max":{:.3f},"felt_s":{:.3f},)"
               R"("objects":{},"rss_mb":{:.1f}}})"
               "\n",
               times.size(), Percentile(times, 50), Percentile(times, 99), times.empty() ? 0 : times.back(),
               driver.TakeFeltSeconds(), Engine::Scenes::ObjectCount(),
               static_cast<double>(Engine::SystemInfo::UsedMemory()) / BytesPerMegabyte);
}
JOURNEY_COMMAND("stats", Stats);

} // namespace
} // namespace Journey
