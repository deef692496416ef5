/*
 * Converts the text of script arguments into the types of command parameters. The number and bool
 * readers hand the parser's result to Store, while the vector readers share ReadVector, which
 * finds the braces and reads each component with the float reader. ScriptColor is a separate step
 * that turns channels already read into a colour.
 */
#include "game/story/script/ScriptArguments.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <span>

namespace VQX::Adv {
namespace {

constexpr float FullChannel = 255;

// A failed parse leaves the value as it was.
template <class T>
bool Store(std::optional<T> parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// The dot is not escaped, and so takes any character. Scripts may rely on what that reads.
Regex VectorPattern(int length)
{
    std::string pattern = R"(\{\s*?)";
    for (int index = 0; index < length; ++index)
        pattern += R"((-?\d*.\d*)\s*?)";
    return Regex(pattern + R"(\})");
}

// No number is this long, and the patterns would take ages to find that out.
bool HasEndlessNumber(const std::string& text)
{
    static const Regex ManyDigits(R"(\d{12})");
    return ManyDigits.IsMatch(text);
}

// Components are written one by one, so a failure can leave the first ones changed. ReadVector's
// second attempt overwrites them all if it succeeds.
template <int Length>
bool ReadNumbers(std::span<const std::string> texts, glm::vec<Length, float>& value)
{
    if (texts.size() != Length)
        return false;
    for (int index = 0; index < Length; ++index) {
        if (!ReadArgument(texts[index], value[index]))
            return false;
    }
    return true;
}

template <int Length>
bool ReadVector(const std::string& text, glm::vec<Length, float>& value)
{
    static const Regex Pattern = VectorPattern(Length);
    // A run of twelve digits anywhere makes the reading fail, whereas a wrong shape below is
    // logged and counts as read, so the command still runs.
    if (HasEndlessNumber(text))
        return false;

    const std::optional<RegexMatch> match = Pattern.Search(text);
    if (!match) {
        Log::Error("対応してない型です:Vector{}", Length);
        return true;
    }
    // Group 0 is the whole match and is left out. "{1.5 2.5}" succeeds here with "1.5" and "2.5".
    if (ReadNumbers<Length>(std::span(match->groups).subspan(1), value))
        return true;
    // The pattern cuts whole numbers in the wrong places: "{100 200}" into "100 20" and "0".
    return ReadNumbers<Length>(Strings::SplitAny(match->Value(), "{} \t", Strings::SplitMode::SkipEmpty), value);
}

} // namespace

// Cannot fail: an empty argument is read as an empty string.
bool ReadArgument(const std::string& text, std::string& value)
{
    value = text;
    return true;
}

bool ReadArgument(const std::string& text, int& value)
{
    return Store(Strings::ParseInt(text), value);
}

bool ReadArgument(const std::string& text, float& value)
{
    return Store(Strings::ParseFloat(text), value);
}

bool ReadArgument(const std::string& text, bool& value)
{
    return Store(Strings::ParseBool(text), value);
}

bool ReadArgument(const std::string& text, Vector2& value)
{
    return ReadVector<2>(text, value);
}

bool ReadArgument(const std::string& text, Vector3& value)
{
    return ReadVector<3>(text, value);
}

bool ReadArgument(const std::string& text, Vector4& value)
{
    return ReadVector<4>(text, value);
}

// 255 becomes 1 and 51 becomes 0.2. Values outside the range are not clamped here.
Color ScriptColor(Vector4 channels)
{
    const Vector4 shares = channels / FullChannel;
    return {shares.x, shares.y, shares.z, shares.w};
}

Color ScriptColor(Vector3 channels)
{
    // The fourth channel is filled with 255, which the division turns into 1.
    return ScriptColor(Vector4(channels, FullChannel));
}

} // namespace VQX::Adv
