#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Small functions that every area uses. Those that search or change a scene are in SceneUtil.h.
namespace VQX::Util {

// Words and masks are integers or enumerations of bits. This is true when any bit of the mask is set.
template <class Word, class Mask>
constexpr bool TstFlag(Word word, Mask mask)
{
    return (static_cast<int>(word) & static_cast<int>(mask)) != 0;
}

template <class Word, class Mask>
constexpr void OrFlag(Word& word, Mask mask)
{
    word = static_cast<Word>(static_cast<int>(word) | static_cast<int>(mask));
}

template <class Word, class Mask>
constexpr void ClrFlag(Word& word, Mask mask)
{
    word = static_cast<Word>(static_cast<int>(word) & ~static_cast<int>(mask));
}

// Uniform in [min, max).
int GetRandomInt(int min, int max);
// Uniform in [min, max].
float GetRandomFloat(float min, float max);
// True with the given chance, to a thousandth of a percent. A certain outcome draws nothing.
bool GetRandomSwitch(float percent);
// Bytes from the system's cryptographic source.
std::string GenerateRandomBytes(std::size_t count);

// A squared ease-out. `now` is not clamped: past the duration the value leaves `end` again.
float InterBrk(float start, float end, float now, float duration);
// A point of a quadratic Bezier curve. `t` is not clamped.
Vector2 GetBezPoint(Vector2 start, Vector2 end, Vector2 control, float t);

std::int64_t CreateUnixTimeFromDateTime(DateTime localTime);

// With thousands separators: "-1,234".
std::string ConvWithCommaStr(int number);
// Replaces the entities that scripts and the server use, "&camma;" for the comma among them.
std::string HTMLUnEscape(std::string_view text);
// Whether the player may type this text, or this UTF-16 code unit, in a name or a comment.
bool isSafeChar(std::string_view text);
bool checkChar(char16_t unit);

// The kilobytes of memory that the process occupies, or 0 when the system does not tell.
std::int64_t GetUsedMemorySize();

// An insertion sort for the battle's short lists; `compare(a, b)` is positive when a goes after b. For an order that is
// not consistent its result differs from that of `Engine::StableSort`, and replays depend on this one.
template <class List, class Compare>
void StableSort(List& list, Compare compare)
{
    for (std::size_t next = 1; next < list.size(); ++next) {
        for (std::size_t place = next; place > 0 && compare(list[place - 1], list[place]) > 0; --place)
            std::swap(list[place - 1], list[place]);
    }
}

} // namespace VQX::Util
