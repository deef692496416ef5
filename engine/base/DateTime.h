#pragma once

#include "engine/base/TimeSpan.h"

namespace Engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and a time of day with no time zone: ticks of 100 ns from 1 January of year 1, which is also the
// default value. Arithmetic saturates at the years 1 and 9999. The current time comes from `WallClock`.
class DateTime {
public:
    constexpr DateTime() = default;
    // A component that is out of range carries over, so 31 April is 1 May.
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : ticks(
              Clamp(DaysBefore(year, month) * TimeSpan::TicksPerDay + TimeSpan(day - 1, hour, minute, second).Ticks()))
    {}

    static constexpr DateTime FromTicks(std::int64_t ticks)
    {
        DateTime time;
        time.ticks = Clamp(ticks);
        return time;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return {1970, 1, 1}; }

    // Reads year, month and day separated by "-", "/", "." or 年月日, then optionally a blank or "T" and
    // "h:m[:s[.fraction]]". Text that ends in "Z" or an offset such as "+09:00" is converted to local time.
    static std::optional<DateTime> Parse(std::string_view text);
    // As `Parse`, with `MinValue` for text that is no date.
    static DateTime ParseOrMin(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Weekday DayOfWeek() const;
    // The midnight at which this day began.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(12 * years); }

    // The written form, "2020-01-01 00:00:00".
    std::string ToString() const;
    // Understands y, M, d, H, h, m, s and f in any run length, ddd and dddd (the Japanese weekday), tt (午前 or 午後),
    // 'quoted' text and a backslash before a literal. Everything else is copied.
    std::string ToString(std::string_view pattern) const;

    constexpr DateTime operator+(TimeSpan span) const
    {
        return span.Ticks() > MaxTicks ? MaxValue() : FromTicks(ticks + span.Ticks());
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    static constexpr std::int64_t Clamp(std::int64_t ticks)
    {
        return ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
    }

    // The days from 1 January of year 1 to the first of the month. Counting years from March puts the leap day last.
    static constexpr std::int64_t DaysBefore(int year, int month)
    {
        constexpr int DaysFromMarchToJanuary = 306;
        const std::int64_t months = std::int64_t{year} * 12 + month - 3;
        const std::int64_t years = months / 12;
        const std::int64_t leapDays = years / 4 - years / 100 + years / 400;
        return years * 365 + leapDays + (153 * (months % 12) + 2) / 5 - DaysFromMarchToJanuary;
    }

    std::int64_t ticks = 0;
};

} // namespace Engine
