/*
 * Small independent helpers for random draws, motion curves, time, text and memory figures. The
 * numeric draws use the engine's Random and not Random_MT, so they do not advance a battle's
 * seeded sequence.
 */
#include "game/core/util/Util.h"

#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "engine/device/SystemInfo.h"

#include <algorithm>

namespace VQX::Util {
namespace {

// Replaced in this order, so "&amp;lt;" ends as "<".
constexpr std::pair<std::string_view, std::string_view> escapeList[] = {
    {"&amp;", "&"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&camma;", ","},
};

// First and last of each range.
constexpr std::pair<char16_t, char16_t> SafeCharacters[] = {
    {0x0000, 0x007F}, // ASCII
    {0x2150, 0x21FF}, // number forms and arrows
    {0x3001, 0x3002}, // 、 and 。
    {0x3005, 0x3005}, // 々
    {0x3007, 0x3007}, // 〇
    {0x303B, 0x303B}, // 〻
    {0x3040, 0x30FF}, // hiragana and katakana
    {0x3400, 0x9FFF}, // kanji
    {0xF900, 0xFAFF}, // compatibility kanji
    {0xFF00, 0xFFEF}, // half-width and full-width forms
};

} // namespace

int GetRandomInt(int min, int max)
{
    return Random::Range(min, max);
}

float GetRandomFloat(float min, float max)
{
    return Random::Range(min, max);
}

bool GetRandomSwitch(float percent)
{
    constexpr int StepsPerPercent = 1000;
    // The ends are settled without a draw, so 100 is certain and 0 impossible.
    if (percent >= 100)
        return true;
    if (percent <= 0)
        return false;
    // Works in thousandths of a percent, so fractions count: 2.5 becomes 2500 out of 100000.
    return Random::Range(0, 100 * StepsPerPercent) < ToInt(percent * StepsPerPercent);
}

std::string GenerateRandomBytes(std::size_t count)
{
    return Crypto::RandomBytes(count);
}

float InterBrk(float start, float end, float now, float duration)
{
    // Avoids dividing by zero and treats a motion without length as finished.
    if (duration <= 0)
        return end;
    const float left = duration - now;
    // Fast at first, then slowing: from 0 to 10 in 2 seconds, the value after 1 second is 7.5. The
    // time must stay within the duration, because the square would turn the motion back: 3 seconds
    // also give 7.5.
    return end + (start - end) * (left * left) / (duration * duration);
}

Vector2 GetBezPoint(Vector2 start, Vector2 end, Vector2 control, float t)
{
    const float rest = 1 - t;
    // The weights add up to 1. At t = 0.5 they are a quarter, a half and a quarter, so the curve
    // is drawn towards the control point without reaching it.
    return rest * rest * start + 2 * t * rest * control + t * t * end;
}

std::int64_t CreateUnixTimeFromDateTime(DateTime localTime)
{
    // The epoch is in UTC, so the local time is converted before subtracting. The division drops
    // fractions of a second.
    return (WallClock::ToUtc(localTime) - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

std::string ConvWithCommaStr(int number)
{
    // Groups by thousands: 1234567 gives "1,234,567", and 0 still gives "0".
    return Format("{0:#,##0}", number);
}

std::string HTMLUnEscape(std::string_view text)
{
    std::string plain(text);
    for (const auto& [entity, character] : escapeList)
        plain = Strings::Replace(plain, entity, character);
    return plain;
}

bool isSafeChar(std::string_view text)
{
    // Characters beyond U+FFFF fail, since they become surrogate pairs, which lie in none of the
    // ranges. An empty text passes.
    return std::ranges::all_of(Strings::ToUtf16(text), checkChar);
}

bool checkChar(char16_t unit)
{
    return std::ranges::any_of(SafeCharacters,
                               [unit](auto range) { return range.first <= unit && unit <= range.second; });
}

std::int64_t GetUsedMemorySize()
{
    constexpr std::int64_t BytesPerKilobyte = 1024;
    return SystemInfo::UsedMemory() / BytesPerKilobyte;
}

} // namespace VQX::Util
