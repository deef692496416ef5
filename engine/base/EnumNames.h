#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Engine {

struct EnumName {
    template <class E>
    constexpr EnumName(E value, std::string_view name) : value(static_cast<std::int64_t>(value)), name(name)
    {}

    std::int64_t value;
    std::string_view name;
};

using EnumNames = std::span<const EnumName>;

// An enumeration that is used by name has one table, given by a function in its own namespace:
//
//     EnumNames NamesOf(Direction);                       // beside the enumeration
//     ENUM_NAMES(Direction, Left, Right, Up, Down)        // in the .cpp file
//
// Where the written names differ from the enumerators, write the function by hand.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(NamesOf(value)); };

enum class LetterCase { Exact, Ignored };

std::optional<std::int64_t> FindEnumValue(EnumNames names, std::string_view name, LetterCase letterCase);
std::string_view FindEnumName(EnumNames names, std::int64_t value);

// Empty for a value without a name.
template <NamedEnum E>
std::string_view NameOf(E value)
{
    return FindEnumName(NamesOf(value), static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact)
{
    const auto value = FindEnumValue(NamesOf(E{}), name, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Engine

// Applies `macro` to each further argument (up to 340 of them).
#define ENGINE_FOR_EACH(macro, first, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_EACH(macro, first, __VA_ARGS__)))
#define ENGINE_EACH(macro, first, next, ...)                                                                           \
    macro(first, next) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENS(macro, first, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH
#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(__VA_ARGS__))))
#define ENGINE_RESCAN_3(...) ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(__VA_ARGS__))))
#define ENGINE_RESCAN_2(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) ENGINE_RESCAN_0(ENGINE_RESCAN_0(ENGINE_RESCAN_0(ENGINE_RESCAN_0(__VA_ARGS__))))
#define ENGINE_RESCAN_0(...) __VA_ARGS__

#define ENGINE_ENUM_NAME(Enum, enumerator) {Enum::enumerator, #enumerator},

// Defines the name table of `Enum` from its enumerators.
#define ENUM_NAMES(Enum, ...)                                                                                          \
    ::Engine::EnumNames NamesOf(Enum)                                                                                  \
    {                                                                                                                  \
        static constexpr ::Engine::EnumName Names[] = {ENGINE_FOR_EACH(ENGINE_ENUM_NAME, Enum, __VA_ARGS__)};          \
        return Names;                                                                                                  \
    }
