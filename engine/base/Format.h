#pragma once

#include "engine/base/DateTime.h"

#include <array>
#include <concepts>
#include <span>
#include <type_traits>
#include <variant>

// Formats that are only known at run time, such as those of the text banks. None of this throws: what cannot be
// understood is copied as it stands. For a format written in the code, fmt::format is the better tool.
namespace Engine {

// One value handed to a format. It borrows text, so it lives no longer than the call.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number))
    {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(DateTime time) : value(time) {}
    FormatArgument(TimeSpan span) : value(span) {}

    // Numbers take the patterns of `FormatNumber`, date-times those of `DateTime::ToString`; the rest ignore it.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string_view, DateTime, TimeSpan> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);
std::string SubstituteList(std::string_view text, std::span<const FormatArgument> arguments);

// Fills "{index[,width][:pattern]}": Format("{0:00}/{1,5:#,##0}", 7, 1200) is "07/1,200". "{{" and "}}" are braces.
template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// Fills "$1" to "$9" with the first to the ninth value. What a value brings in is not looked at again.
template <typename... Arguments>
std::string Substitute(std::string_view text, const Arguments&... arguments)
{
    return SubstituteList(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// Writes a number by a picture ("00", "#,##0", "0.##", "0.0%", "+0;-0;0") or by a letter and a precision ("D3", "F2",
// "N0", "X8"). Halves round away from zero. With no pattern a float shows 7 significant digits and a double 15.
template <typename Number>
    requires std::is_arithmetic_v<Number>
std::string FormatNumber(Number number, std::string_view pattern = {})
{
    return FormatArgument(number).ToString(pattern);
}

} // namespace Engine
