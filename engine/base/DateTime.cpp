/*
 * Parses and formats DateTime and does the calendar work that needs more than arithmetic on ticks.
 * Parse moves one scanner through the date, the time of day and the UTC offset, each helper taking
 * its own part and leaving the rest to the next. Year, month and day are worked out from the ticks
 * through <chrono> at each call.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Scanner.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace Engine {
namespace {

// Indexed by Weekday, so Sunday comes first.
constexpr std::array WeekdayNames = {"日", "月", "火", "水", "木", "金", "土"};

std::chrono::year_month_day Calendar(DateTime time)
{
    // The time of day is taken off first, so the difference is in whole days even before 1970: any
    // time on 31 December 1969 gives -1.
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

// A part that is missing counts as 0 and fails the range check. That check is needed because the
// constructor would carry 31 April over to 1 May, and it tests the month before DaysInMonth is
// asked about it.
std::optional<DateTime> TakeDate(Scanner& scanner)
{
    const int year = scanner.TakeNumber(4).value_or(0);
    const int month = scanner.SkipOneOf({"-", "/", ".", "年"}) ? scanner.TakeNumber(2).value_or(0) : 0;
    const int day = scanner.SkipOneOf({"-", "/", ".", "月"}) ? scanner.TakeNumber(2).value_or(0) : 0;
    scanner.Skip("日");
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        return std::nullopt;
    return DateTime(year, month, day);
}

std::optional<TimeSpan> TakeTimeOfDay(Scanner& scanner)
{
    // Stops before a blank, "Z" or a sign, which stay for the offset. No text at all means
    // midnight.
    const std::string_view text = scanner.TakeUntil(" Z+-");
    if (text.empty())
        return TimeSpan();
    return Strings::Contains(text, ":") ? TimeSpan::Parse(text) : std::nullopt;
}

// "Z", or a sign and "h[[:]mm]".
std::optional<TimeSpan> TakeUtcOffset(Scanner& scanner)
{
    if (scanner.Skip("Z"))
        return TimeSpan();
    const bool isBehind = scanner.Skip("-");
    const std::optional<int> hours = isBehind || scanner.Skip("+") ? scanner.TakeNumber(2) : std::nullopt;
    if (!hours)
        return std::nullopt;
    scanner.Skip(":");
    const TimeSpan offset(*hours, scanner.TakeNumber(2).value_or(0), 0);
    // The sign applies to hours and minutes together, so "-03:30" is three and a half hours
    // behind.
    return isBehind ? -offset : offset;
}

// What a run of one pattern letter stands for.
std::string FormatField(DateTime time, std::string_view run)
{
    // The run's length is the least width: July is "7" for M and "07" for MM, and a longer number
    // is not cut.
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
    case 'y':
        return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        if (run.size() <= 2)
            return padded(time.Day());
        return std::string(WeekdayNames[static_cast<std::size_t>(time.DayOfWeek())]) + (run.size() > 3 ? "曜日" : "");
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Hours 0 and 12 both give 12, and 13 gives 1.
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        // Seven digits of 100 ns, cut and not rounded: .1239999 as fff is "123". A run longer than
        // seven still gives seven.
        return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, run.size());
    case 't':
        return time.Hour() < 12 ? "午前" : "午後";
    default:
        return std::string(run);
    }
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    const std::optional<DateTime> date = TakeDate(scanner);
    scanner.TakeRunOf(" T");
    const std::optional<TimeSpan> timeOfDay = TakeTimeOfDay(scanner);
    if (!date || !timeOfDay)
        return std::nullopt;
    // With no offset the time is taken as it stands, without conversion.
    if (scanner.AtEnd())
        return *date + *timeOfDay;

    scanner.TakeRunOf(" ");
    const std::optional<TimeSpan> offset = TakeUtcOffset(scanner);
    if (!offset || !scanner.AtEnd())
        return std::nullopt;
    // Taking the offset away gives UTC: 12:00 at +09:00 is 03:00, which is then made local.
    return WallClock::ToLocal(*date + *timeOfDay - *offset);
}

DateTime DateTime::ParseOrMin(std::string_view text)
{
    return Parse(text).value_or(MinValue());
}

int DateTime::DaysInMonth(int year, int month)
{
    // For December this asks for month 13, which DaysBefore counts as January of the next year.
    return static_cast<int>(DaysBefore(year, month + 1) - DaysBefore(year, month));
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

Weekday DateTime::DayOfWeek() const
{
    // Year 1 began on a Monday.
    return static_cast<Weekday>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const
{
    constexpr int MonthsOfAllYears = 12 * 10'000;
    const int year = Year();
    // May leave 1 to 12, which the constructor and DaysInMonth carry into other years: January
    // 2024 less two months is month -1, November 2023. The clamp keeps the sum from overflowing,
    // and 120,000 months already pass either end of the range. 31 January 2024 plus one month
    // becomes the 29th.
    const int month = Month() + std::clamp(months, -MonthsOfAllYears, MonthsOfAllYears);
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

// Written by far the most often of all the forms (every record's dates, every reply's), so made directly, its calendar
// reckoned once, rather than through the pattern: the same text, "yyyy-MM-dd HH:mm:ss".
std::string DateTime::ToString() const
{
    std::string text = "0000-00-00 00:00:00";
    // Writes digits backwards from just before `end` and leaves the template's zeros as padding:
    // put(7, 3) changes only index 6 and gives "03".
    const auto put = [&text](std::size_t end, int number) {
        for (std::size_t digit = end; number > 0; number /= 10)
            text[--digit] = static_cast<char>('0' + number % 10);
    };
    const std::chrono::year_month_day date = Calendar(*this);
    put(4, static_cast<int>(date.year()));
    put(7, static_cast<int>(static_cast<unsigned>(date.month())));
    put(10, static_cast<int>(static_cast<unsigned>(date.day())));
    put(13, Hour());
    put(16, Minute());
    put(19, Second());
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    Scanner scanner(pattern);
    while (!scanner.AtEnd()) {
        if (scanner.Skip("\\")) {
            text += scanner.Take(1);
        } else if (scanner.Skip("'")) {
            text += scanner.TakeUntil("'");
            scanner.Skip("'");
        } else {
            // Takes a run of one repeated byte, so "yyyy-MM" falls into "yyyy", "-" and "MM".
            // Characters of several bytes pass through FormatField piece by piece and come out
            // whole.
            text += FormatField(*this, scanner.TakeRunOf(scanner.Rest().substr(0, 1)));
        }
    }
    return text;
}

} // namespace Engine
