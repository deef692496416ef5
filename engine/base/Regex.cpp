/*
 * Compiles patterns with ICU and runs them over UTF-8 or UTF-16 text. Each call builds its own
 * Matcher, which holds the state of the search, while the compiled pattern is const and shared by
 * the copies of a Regex. Matcher opens the text from the start offset and copies the groups out,
 * so a match does not point into the searched text. Both forms of Replace rest on SearchAll, which
 * repeats Next until it gives nothing.
 */
#include "engine/base/Regex.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

namespace Engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// A pattern at work on one text. ICU reports positions in the text's own code units.
template <typename Char>
class Matcher {
public:
    Matcher(const icu::RegexPattern* pattern, std::basic_string_view<Char> text, std::size_t start)
        : text(text), start(start)
    {
        // Leaves `matcher` null, and Next and AtStart then give nothing. A start equal to the size
        // is let through, since a pattern may match the empty text at the end.
        if (!pattern || start > text.size())
            return;
        const auto length = static_cast<std::int64_t>(text.size() - start);
        if constexpr (std::is_same_v<Char, char>)
            input.adoptInstead(utext_openUTF8(nullptr, text.data() + start, length, &status));
        else
            input.adoptInstead(utext_openUChars(nullptr, text.data() + start, length, &status));
        matcher.reset(pattern->matcher(status));
        // ICU calls do nothing once the status holds a failure, so this one check covers opening
        // the text as well as making the matcher.
        if (U_SUCCESS(status))
            matcher->reset(input.getAlias());
    }

    // Each find goes on from the match before it, so repeated calls walk through the text.
    std::optional<BasicRegexMatch<Char>> Next() { return Result(matcher && matcher->find(status)); }
    std::optional<BasicRegexMatch<Char>> AtStart() { return Result(matcher && matcher->lookingAt(status)); }

private:
    std::optional<BasicRegexMatch<Char>> Result(bool isFound)
    {
        if (!isFound)
            return std::nullopt;
        BasicRegexMatch<Char> match;
        for (int group = 0; group <= matcher->groupCount(); ++group)
            match.groups.emplace_back(Group(group));
        // ICU counts from where the text was opened. Searching "abcabc" for "b" from 3 gives 1
        // there, and so index 4 here.
        match.index = start + static_cast<std::size_t>(matcher->start64(status));
        match.length = match.Value().size();
        return match;
    }

    std::basic_string_view<Char> Group(int group)
    {
        // The start is -1 for a group that took no part in the match.
        const std::int64_t first = matcher->start64(group, status);
        if (first < 0)
            return {};
        const std::int64_t length = matcher->end64(group, status) - first;
        return text.substr(start + static_cast<std::size_t>(first), static_cast<std::size_t>(length));
    }

    std::basic_string_view<Char> text;
    std::size_t start;
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer input;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

} // namespace

Regex::Regex(std::string_view pattern, Case letterCase)
{
    const std::uint32_t flags = UREGEX_UNIX_LINES | (letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0);
    UErrorCode status = U_ZERO_ERROR;
    auto result = std::make_shared<Compiled>();
    result->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, status));
    if (U_FAILURE(status))
        Log::Error("Bad regular expression \"{}\": {}", pattern, u_errorName(status));
    // Stored even when compiling failed: `compiled` then points to a null pattern, which IsValid
    // and the searches can read without a check of their own.
    compiled = std::move(result);
}

bool Regex::IsValid() const
{
    return compiled->pattern != nullptr;
}

bool Regex::IsMatch(std::string_view text) const
{
    return Search(text).has_value();
}

std::optional<RegexMatch> Regex::Search(std::string_view text, std::size_t start) const
{
    return Matcher(compiled->pattern.get(), text, start).Next();
}

std::optional<Utf16RegexMatch> Regex::Search(std::u16string_view text, std::size_t start) const
{
    return Matcher(compiled->pattern.get(), text, start).Next();
}

std::optional<RegexMatch> Regex::MatchAt(std::string_view text, std::size_t start) const
{
    return Matcher(compiled->pattern.get(), text, start).AtStart();
}

std::optional<Utf16RegexMatch> Regex::MatchAt(std::u16string_view text, std::size_t start) const
{
    return Matcher(compiled->pattern.get(), text, start).AtStart();
}

std::vector<RegexMatch> Regex::SearchAll(std::string_view text) const
{
    std::vector<RegexMatch> matches;
    Matcher matcher(compiled->pattern.get(), text, 0);
    while (std::optional<RegexMatch> match = matcher.Next())
        matches.push_back(std::move(*match));
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    return Replace(text, [&](const RegexMatch& match) {
        // The first group is the whole match, so it is left out and the list begins with capture
        // group 1.
        const std::vector<FormatArgument> groups(match.groups.begin() + 1, match.groups.end());
        return SubstituteList(replacement, groups);
    });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const
{
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : SearchAll(text)) {
        // Adds the text between the last match and this one. For "a1b22" and a pattern of digits,
        // that is "a", then "b".
        result += text.substr(copied, match.index - copied);
        result += replace(match);
        copied = match.index + match.length;
    }
    result += text.substr(copied);
    return result;
}

} // namespace Engine
