#include "engine/base/Format.h"

#include "engine/base/Scanner.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr std::size_t NotFound = std::string_view::npos;

// A number as decimal digits, so that it is rounded as it reads: 2.675 to two places is 2.68.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // How many digits stand before the point. Zeros are understood where `digits` does not reach.
    int point = 0;

    static Decimal FromInteger(std::int64_t number)
    {
        std::string digits = Strings::Replace(std::to_string(number), "-", "");
        const int point = static_cast<int>(digits.size());
        return {number < 0, std::move(digits), point};
    }

    static Decimal FromReal(double number, int significantDigits)
    {
        const auto parts = Strings::Split(fmt::format("{:.{}e}", std::abs(number), significantDigits - 1), 'e');
        return {number < 0, Strings::Replace(parts[0], ".", ""), Strings::ParseInt(parts[1]).value_or(0) + 1};
    }

    bool IsZero() const { return digits.find_first_not_of('0') == NotFound; }

    // The digits from one position up to another; position `point` is the first of the fraction.
    std::string Slice(int from, int to) const
    {
        std::string slice;
        for (int position = from; position < to; ++position)
            slice += position >= 0 && position < std::ssize(digits) ? digits[static_cast<std::size_t>(position)] : '0';
        return slice;
    }

    Decimal Rounded(int places) const
    {
        const int end = point + places;
        const int start = std::min(0, point) - 1; // One leading zero takes the carry.
        Decimal rounded{isNegative, Slice(start, end), point - start};
        if (Slice(end, end + 1) >= "5") {
            auto digit = rounded.digits.rbegin();
            for (; *digit == '9'; ++digit)
                *digit = '0';
            ++*digit;
        }
        return rounded;
    }
};

// One section of a number pattern, such as "#,##0.0#" and the text around it.
struct Picture {
    std::string prefix;
    std::string suffix;
    int minWholeDigits = 0;
    int minPlaces = 0;
    int maxPlaces = 0;
    bool isGrouped = false;
    bool hasDigits = true;

    static Picture Parse(std::string_view pattern)
    {
        Picture picture;
        Scanner scanner(pattern);
        picture.prefix = scanner.TakeUntil("0#.");
        const std::string_view whole = scanner.TakeRunOf("0#,");
        const std::string_view fraction = scanner.Skip(".") ? scanner.TakeRunOf("0#") : "";
        picture.suffix = scanner.Rest();

        const std::string wholeDigits = Strings::Replace(whole, ",", "");
        picture.minWholeDigits = static_cast<int>(Strings::TrimStart(wholeDigits, "#").size());
        picture.minPlaces = static_cast<int>(Strings::TrimEnd(fraction, "#").size());
        picture.maxPlaces = static_cast<int>(fraction.size());
        picture.isGrouped = wholeDigits.size() != whole.size();
        picture.hasDigits = !whole.empty() || !fraction.empty();
        return picture;
    }

    std::string Draw(Decimal number) const
    {
        if (!hasDigits)
            return prefix + suffix;
        if (Strings::Contains(prefix + suffix, "%"))
            number.point += 2;
        number = number.Rounded(maxPlaces);

        std::string whole = Strings::TrimStart(number.Slice(0, number.point), "0");
        whole = Strings::PadLeft(whole, minWholeDigits, '0');
        for (auto position = std::ssize(whole) - 3; isGrouped && position > 0; position -= 3)
            whole.insert(static_cast<std::size_t>(position), ",");
        std::string fraction = Strings::TrimEnd(number.Slice(number.point, number.point + maxPlaces), "0");
        fraction = Strings::PadRight(fraction, minPlaces, '0');

        const char* sign = number.isNegative && !number.IsZero() ? "-" : "";
        return sign + prefix + whole + (fraction.empty() ? "" : ".") + fraction + suffix;
    }
};

// A pattern of one letter and an optional precision, such as "F2".
struct LetterPattern {
    char letter = 0;
    std::optional<int> precision;

    static LetterPattern Parse(std::string_view pattern)
    {
        Scanner scanner(pattern);
        const std::string_view letter = scanner.Take(1);
        const std::optional<int> precision = scanner.TakeNumber(2);
        return letter.empty() || !scanner.AtEnd() ? LetterPattern() : LetterPattern{letter.front(), precision};
    }

    std::optional<Picture> ToPicture() const
    {
        const int places = precision.value_or(2);
        switch (letter) {
        case 'D':
        case 'd':
            return Picture{.minWholeDigits = std::max(precision.value_or(1), 1)};
        case 'F':
        case 'f':
            return Picture{.minWholeDigits = 1, .minPlaces = places, .maxPlaces = places};
        case 'N':
        case 'n':
            return Picture{.minWholeDigits = 1, .minPlaces = places, .maxPlaces = places, .isGrouped = true};
        default:
            return std::nullopt;
        }
    }
};

std::string FormatDecimal(Decimal number, std::string_view pattern)
{
    if (const std::optional<Picture> picture = LetterPattern::Parse(pattern).ToPicture())
        return picture->Draw(number);

    // "positive;negative;zero": a section for negative numbers brings its own sign.
    const std::vector<std::string> sections = Strings::Split(pattern, ';');
    std::size_t section = number.IsZero() ? 2 : (number.isNegative ? 1 : 0);
    if (section >= sections.size() || sections[section].empty())
        section = 0;
    if (section == 1)
        number.isNegative = false;
    return Picture::Parse(sections[section]).Draw(number);
}

std::string FormatReal(double number, int significantDigits, std::string_view pattern)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (pattern.empty())
        return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
    return FormatDecimal(Decimal::FromReal(number, significantDigits), pattern);
}

std::string FormatInteger(std::int64_t number, std::string_view pattern)
{
    if (pattern.empty())
        return std::to_string(number);
    const LetterPattern letters = LetterPattern::Parse(pattern);
    if (letters.letter != 'X' && letters.letter != 'x')
        return FormatDecimal(Decimal::FromInteger(number), pattern);

    const bool isNarrow = number == static_cast<std::int32_t>(number);
    const std::uint64_t bits = isNarrow ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = Strings::PadLeft(fmt::format("{:x}", bits), letters.precision.value_or(0), '0');
    return letters.letter == 'X' ? Strings::ToUpper(digits) : digits;
}

// Reads "{index[,width][:pattern]}" and gives its text; consumes nothing when that is not what comes next.
std::optional<std::string> TakeItem(Scanner& source, std::span<const FormatArgument> arguments)
{
    Scanner scanner = source;
    const std::optional<int> index = scanner.Skip("{") ? scanner.TakeNumber(3) : std::nullopt;
    const bool hasWidth = scanner.Skip(",");
    scanner.TakeRunOf(" ");
    const bool alignsLeft = hasWidth && scanner.Skip("-");
    const std::optional<int> width = hasWidth ? scanner.TakeNumber(3) : 0;
    const std::string_view pattern = scanner.Skip(":") ? scanner.TakeUntil("{}") : "";
    if (!index || *index >= std::ssize(arguments) || !width || !scanner.Skip("}"))
        return std::nullopt;

    source = scanner;
    const std::string text = arguments[static_cast<std::size_t>(*index)].ToString(pattern);
    return alignsLeft ? Strings::PadRight(text, *width) : Strings::PadLeft(text, *width);
}

} // namespace

std::string FormatArgument::ToString(std::string_view pattern) const
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return FormatInteger(*integer, pattern);
    if (const auto* single = std::get_if<float>(&value))
        return FormatReal(*single, FloatDigits, pattern);
    if (const auto* real = std::get_if<double>(&value))
        return FormatReal(*real, DoubleDigits, pattern);
    if (const auto* time = std::get_if<DateTime>(&value))
        return pattern.empty() ? time->ToString() : time->ToString(pattern);
    if (const auto* span = std::get_if<TimeSpan>(&value))
        return span->ToString();
    return std::string(std::get<std::string_view>(value));
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string text;
    Scanner scanner(format);
    while (!scanner.AtEnd()) {
        text += scanner.TakeUntil("{}");
        if (scanner.Skip("{{"))
            text += '{';
        else if (scanner.Skip("}}"))
            text += '}';
        else if (const std::optional<std::string> item = TakeItem(scanner, arguments))
            text += *item;
        else
            text += scanner.Take(1);
    }
    return text;
}

std::string SubstituteList(std::string_view text, std::span<const FormatArgument> arguments)
{
    std::string result;
    Scanner scanner(text);
    while (true) {
        result += scanner.TakeUntil("$");
        if (!scanner.Skip("$"))
            return result;
        const int number = Scanner(scanner.Rest()).TakeNumber(1).value_or(0);
        if (number >= 1 && number <= std::ssize(arguments)) {
            result += arguments[static_cast<std::size_t>(number - 1)].ToString();
            scanner.Take(1);
        } else {
            result += '$';
        }
    }
}

} // namespace Engine
