#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where a pattern matched. Positions count the code units of the searched text: bytes for UTF-8.
template <typename Char>
struct BasicRegexMatch {
    std::size_t index = 0;
    std::size_t length = 0;
    // The whole match, then each capture group; a group that took no part is empty.
    std::vector<std::basic_string<Char>> groups;

    const std::basic_string<Char>& Value() const { return groups.front(); }
    // Empty when the pattern has no such group.
    std::basic_string<Char> Group(std::size_t number) const
    {
        return number < groups.size() ? groups[number] : std::basic_string<Char>();
    }
};

using RegexMatch = BasicRegexMatch<char>;
using Utf16RegexMatch = BasicRegexMatch<char16_t>;

// A compiled regular expression in the usual Perl syntax. Only a line feed ends a line, so "." matches all else.
// Compiling is slow and copying is cheap: keep one in a `static const`.
class Regex {
public:
    enum class Case { Sensitive, Ignore };

    // A malformed pattern matches nothing.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    bool IsValid() const;

    // Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    // The first match at or after `start`. The text is taken to begin at `start`, so "^" matches there.
    std::optional<RegexMatch> Search(std::string_view text, std::size_t start = 0) const;
    std::optional<Utf16RegexMatch> Search(std::u16string_view text, std::size_t start = 0) const;
    // A match that begins exactly at `start`.
    std::optional<RegexMatch> MatchAt(std::string_view text, std::size_t start = 0) const;
    std::optional<Utf16RegexMatch> MatchAt(std::u16string_view text, std::size_t start = 0) const;
    std::vector<RegexMatch> SearchAll(std::string_view text) const;

    // Replaces every match. In `replacement`, "$1" to "$9" stand for the groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace Engine
