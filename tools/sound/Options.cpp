/*
 * Keeps settings as text under their names and reads them as numbers or lists only when asked, so
 * a malformed number is reported by the getter and not by Set. The map sorts by name, which is
 * what makes ToString independent of the order of the source.
 */
#include "tools/sound/Options.h"

#include "engine/assets/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Synth {

void Options::Set(const std::string& name, std::string value)
{
    values[name] = std::move(value);
}

void Options::Merge(const Options& other)
{
    for (const auto& [name, value] : other.values)
        values[name] = value;
}

void Options::AllowOnly(std::span<const std::string_view> names) const
{
    for (const auto& [name, value] : values) {
        if (std::ranges::find(names, name) == names.end())
            throw SourceError(fmt::format("unknown option '{}' (known: {})", name, fmt::join(names, ", ")));
    }
}

bool Options::Has(const std::string& name) const
{
    return values.contains(name);
}

std::string Options::Text(const std::string& name, const std::string& fallback) const
{
    return Has(name) ? values.at(name) : fallback;
}

float Options::Number(const std::string& name, float fallback) const
{
    return Has(name) ? ParseNumber(values.at(name)) : fallback;
}

std::vector<std::string> Options::List(const std::string& name) const
{
    return Engine::SplitValues(Text(name), " ");
}

std::vector<float> Options::Numbers(const std::string& name, std::vector<float> fallback) const
{
    std::vector<float> numbers;
    for (const std::string& item : List(name))
        numbers.push_back(ParseNumber(item));
    // The fallback also serves an option that is present but has no items.
    return numbers.empty() ? fallback : numbers;
}

std::string Options::ToString() const
{
    std::string text;
    for (const auto& [name, value] : values)
        text += fmt::format("{}={} ", name, value);
    return text;
}

float ParseNumber(std::string_view text)
{
    float number = 0;
    if (const size_t slash = text.find('/'); slash != text.npos) {
        // Splits at the first slash and reads both sides the same way, so "12/2/3" is 12 / (2/3) =
        // 18.
        number = ParseNumber(text.substr(0, slash)) / ParseNumber(text.substr(slash + 1));
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must fill the whole text, so "3x" is refused, as is an empty text.
        if (error != std::errc() || end != text.data() + text.size())
            number = NAN;
    }
    // Catches the NAN set above, a division by zero such as "1/0", and the words "inf" and "nan",
    // which from_chars accepts.
    if (!std::isfinite(number))
        throw SourceError(fmt::format("'{}' is not a number", text));
    return number;
}

} // namespace Synth
