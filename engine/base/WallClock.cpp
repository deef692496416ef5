/*
 * Tells the time in UTC and converts to local time by adding an offset. While `fixedUtc` is empty,
 * both come from the system; once `Fix` sets it, the stored time and offset replace them. Only UTC
 * is stored, so `Now` is derived on each call.
 */
#include "engine/base/WallClock.h"

#include "engine/base/PerRun.h"

#include <chrono>
#include <ctime>

namespace Engine::WallClock {
namespace {

struct Clock {
    std::optional<DateTime> fixedUtc;
    // Used only while `fixedUtc` is set, and then for every instant, without daylight saving.
    TimeSpan fixedOffset;
};

PerRun<Clock> clock;

TimeSpan UtcOffsetAt(DateTime utcTime)
{
    if (clock->fixedUtc)
        return clock->fixedOffset;
    const std::time_t seconds = (utcTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

} // namespace

DateTime Now()
{
    return ToLocal(UtcNow());
}

DateTime UtcNow()
{
    if (clock->fixedUtc)
        return *clock->fixedUtc;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

// Say a zone goes from -5 to -4 hours at 07:00 UTC. For 04:00 local, the first lookup gives -5 and
// the guess 09:00 UTC; the second gives -4, hence 08:00 UTC.
DateTime ToUtc(DateTime localTime)
{
    // The offset belongs to the instant sought; a first guess at it gets across a change of daylight saving.
    const DateTime guess = localTime - UtcOffsetAt(localTime);
    return localTime - UtcOffsetAt(guess);
}

DateTime ToLocal(DateTime utcTime)
{
    return utcTime + UtcOffsetAt(utcTime);
}

void Fix(DateTime localTime, TimeSpan utcOffset)
{
    clock->fixedUtc = localTime - utcOffset;
    clock->fixedOffset = utcOffset;
}

void Advance(TimeSpan elapsed)
{
    if (clock->fixedUtc)
        *clock->fixedUtc += elapsed;
}

} // namespace Engine::WallClock
