/*
 * Searches a table of enum names in either direction from its start, so the first entry wins where
 * a name or value is repeated.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// Takes unsigned characters because std::tolower is undefined for negative values other than EOF.
bool IsSameLetter(unsigned char left, unsigned char right)
{
    return std::tolower(left) == std::tolower(right);
}

} // namespace

std::optional<std::int64_t> FindEnumValue(EnumNames names, std::string_view name, LetterCase letterCase)
{
    for (const EnumName& entry : names) {
        if (letterCase == LetterCase::Exact ? entry.name == name : std::ranges::equal(entry.name, name, IsSameLetter))
            return entry.value;
    }
    return std::nullopt;
}

std::string_view FindEnumName(EnumNames names, std::int64_t value)
{
    const auto found = std::ranges::find(names, value, &EnumName::value);
    return found == names.end() ? std::string_view() : found->name;
}

} // namespace Engine
