/*
 * Turns numbers and text into spans and spans back into text. The factories that take a double all
 * go through `Scaled`, which does the rounding and limiting in one place. `Parse` strips blanks
 * and the sign, then `ParseUnsigned` decides between a bare day count, days with a time, and a
 * time alone.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Scanner.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// In ticks this is 8.64e18, which still fits a signed 64-bit count (about 9.22e18).
constexpr int MaxDays = 10'000'000;
constexpr std::size_t FractionDigits = 7;

// NaN has to be caught first, because `std::clamp` would pass it through. Clamping comes before
// `llround`, whose result is unspecified outside its range; infinities thus end at the limit.
TimeSpan Scaled(double amount, std::int64_t ticksPerUnit)
{
    constexpr auto Limit = static_cast<double>(MaxDays * TimeSpan::TicksPerDay);
    if (std::isnan(amount))
        return {};
    return TimeSpan::FromTicks(std::llround(std::clamp(amount * static_cast<double>(ticksPerUnit), -Limit, Limit)));
}

// "h:m[:s[.fraction]]"
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text)
{
    Scanner scanner(text);
    const std::optional<int> hours = scanner.TakeNumber(2);
    const std::optional<int> minutes = scanner.Skip(":") ? scanner.TakeNumber(2) : std::nullopt;
    const bool hasSeconds = scanner.Skip(":");
    const std::optional<int> seconds = hasSeconds ? scanner.TakeNumber(2) : 0;
    std::string fraction(hasSeconds && scanner.Skip(".") ? scanner.TakeRunOf(Scanner::Digits) : "");
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59 || !scanner.AtEnd())
        return std::nullopt;

    // Padding or cutting to seven digits makes the fraction a tick count: "5" becomes "5000000",
    // half a second, and an eighth digit is dropped.
    fraction.resize(FractionDigits, '0');
    return TimeSpan(*hours, *minutes, *seconds) + TimeSpan::FromTicks(Strings::ParseInt(fraction).value_or(0));
}

// The first number is ambiguous until what follows it is seen: "12" is 12 days, "1.12:00" is 36
// hours, and "12:30" is read again from the start as a time.
std::optional<TimeSpan> ParseUnsigned(std::string_view text)
{
    Scanner scanner(text);
    const std::optional<int> days = scanner.TakeNumber(7);
    if (days && scanner.AtEnd())
        return TimeSpan(*days, 0, 0, 0);
    if (!days || !scanner.Skip("."))
        return ParseTimeOfDay(text);

    const std::optional<TimeSpan> time = ParseTimeOfDay(scanner.Rest());
    return time ? std::optional(TimeSpan(*days, 0, 0, 0) + *time) : std::nullopt;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return Scaled(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days)
{
    return Scaled(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    const bool isNegative = scanner.Skip("-");
    const std::optional<TimeSpan> span = ParseUnsigned(scanner.Rest());
    // The sign covers the whole span, so "-1.06:00" is minus 30 hours.
    return span && isNegative ? -*span : span;
}

std::string TimeSpan::ToString() const
{
    // The sign is written once from `ticks`, since every component may be zero: minus half a
    // second gives "-00:00:00.5000000".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (ticks % TicksPerSecond != 0)
        text += fmt::format(".{:07}", std::abs(ticks % TicksPerSecond));
    return text;
}

} // namespace Engine
