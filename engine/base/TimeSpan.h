/*
 * Holds a length of time as one signed 64-bit tick count, from which every component and total is
 * computed on demand. Spans are built from whole units, from raw ticks or from doubles, and
 * arithmetic and comparison work directly on the count. Nothing else is stored, so equal lengths
 * compare equal however they were built.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts aren't limited to their usual ranges and may be negative: 0 hours and 90 minutes make
    // an hour and a half. The 64-bit constants widen each product before it can overflow an int.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond)
    {}

    // A named function rather than a constructor, so a bare number can't turn into a span without
    // its unit being stated.
    static constexpr TimeSpan FromTicks(std::int64_t ticks)
    {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    // These round to the nearest tick and saturate; NaN gives zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // Reads "[-]d" or "[-][d.]h:m[:s[.fraction]]". Hours past 23, or minutes or seconds past 59, give nothing.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }

    // The components, each with the sign of the span: 25 hours are 1 day and 1 hour.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division drops the smaller units and the remainder drops the larger ones. Both truncate
    // toward zero, so minus 90 minutes gives -1 hour and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, fraction included: 90 minutes have
    // `TotalHours` 1.5 but `Hours` 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    // Plain integer arithmetic, without the saturation of the double factories; the result must
    // fit 64 bits.
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the tick counts, and being defaulted also supplies `==`.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Engine
