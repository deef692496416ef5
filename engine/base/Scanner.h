#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

namespace Engine {

// Takes a text apart from left to right. A step that fails consumes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    std::string_view Rest() const { return rest; }

    bool Skip(std::string_view expected)
    {
        if (!rest.starts_with(expected))
            return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    bool SkipOneOf(std::initializer_list<std::string_view> choices)
    {
        for (const std::string_view choice : choices) {
            if (Skip(choice))
                return true;
        }
        return false;
    }

    // The longest run of the given characters, which may be empty.
    std::string_view TakeRunOf(std::string_view characters) { return Take(rest.find_first_not_of(characters)); }
    // Everything before the first of the given characters.
    std::string_view TakeUntil(std::string_view characters) { return Take(rest.find_first_of(characters)); }

    std::string_view Take(std::size_t count)
    {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    // An unsigned decimal number of up to `maxDigits` digits, at most 9.
    std::optional<int> TakeNumber(std::size_t maxDigits)
    {
        const std::string_view digits = Take(Scanner(rest.substr(0, maxDigits)).TakeRunOf(Digits).size());
        if (digits.empty())
            return std::nullopt;
        int number = 0;
        for (const char digit : digits)
            number = number * 10 + (digit - '0');
        return number;
    }

    static constexpr std::string_view Digits = "0123456789";

private:
    std::string_view rest;
};

} // namespace Engine
