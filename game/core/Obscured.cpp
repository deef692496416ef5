#include "game/core/Obscured.h"

#include "engine/base/Format.h"

#include <cstring>
#include <random>

namespace VQX {
namespace {

// One step of a xorshift generator, which never turns a non-zero word into 0.
std::uint64_t NextWord(std::uint64_t word)
{
    word ^= word << 13;
    word ^= word >> 7;
    return word ^ (word << 17);
}

// Masks or unmasks with the stream of words that begins at `key`. It goes a word at a time, since loading the master
// data passes some hundred thousand texts through here.
void ApplyMask(std::string& text, std::uint64_t key)
{
    char* bytes = text.data();
    std::size_t left = text.size();
    for (; left >= sizeof key; left -= sizeof key, bytes += sizeof key, key = NextWord(key)) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        word ^= key;
        std::memcpy(bytes, &word, sizeof word);
    }
    for (; left > 0; --left, key >>= 8)
        *bytes++ ^= static_cast<char>(key);
}

} // namespace

std::uint64_t NewMaskKey()
{
    // Not kept per run: no key is ever seen, and constants draw theirs before the first run begins.
    static std::uint64_t last = std::uint64_t{std::random_device()()} << 32 | 1;
    last = NextWord(last);
    return last;
}

template <class Number, std::integral Word>
std::string EncNumber<Number, Word>::ToString(std::string_view pattern) const
{
    return FormatNumber(value(), pattern);
}

template class EncNumber<std::int32_t>;
template class EncNumber<std::int64_t>;
template class EncNumber<float, std::int32_t>;

std::string EncString::value() const
{
    std::string text = masked;
    ApplyMask(text, key);
    return text;
}

void EncString::SetValue(std::string_view text)
{
    key = NewMaskKey();
    masked = text;
    ApplyMask(masked, key);
}

} // namespace VQX
