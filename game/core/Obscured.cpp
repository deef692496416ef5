#include "game/core/Obscured.h"

#include "engine/base/Format.h"

#include <cstring>
#include <random>
#include <utility>

namespace VQX {
namespace {

// One step of a xorshift generator, which never turns a non-zero word into 0.
std::uint64_t NextWord(std::uint64_t word)
{
    word ^= word << 13;
    word ^= word >> 7;
    return word ^ (word << 17);
}

// Masks or unmasks `size` bytes with the stream of words that begins at `key`, from `from` into `to`, which may be
// the same. It goes a word at a time, since loading the master data passes some hundred thousand texts through here.
void ApplyMask(const char* from, char* to, std::size_t size, std::uint64_t key)
{
    std::size_t left = size;
    for (; left >= sizeof key; left -= sizeof key, from += sizeof key, to += sizeof key, key = NextWord(key)) {
        std::uint64_t word;
        std::memcpy(&word, from, sizeof word);
        word ^= key;
        std::memcpy(to, &word, sizeof word);
    }
    for (; left > 0; --left, key >>= 8)
        *to++ = static_cast<char>(*from++ ^ static_cast<char>(key));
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

EncString& EncString::operator=(const EncString& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

EncString& EncString::operator=(EncString&& other) noexcept
{
    if (this != &other) {
        Release();
        TakeFrom(other);
    }
    return *this;
}

std::string EncString::value() const
{
    std::string text(Bytes(), length);
    ApplyMask(text.data(), text.data(), length, key);
    return text;
}

void EncString::SetValue(std::string_view text)
{
    key = NewMaskKey();
    ApplyMask(text.data(), MakeRoom(text.size()), text.size(), key);
}

char* EncString::MakeRoom(std::size_t size)
{
    // The old heap block goes first: an overwritten text's masked bytes are not kept.
    Release();
    length = size;
    if (IsInline())
        return inlineBytes;
    heapBytes = new char[size];
    return heapBytes;
}

void EncString::CopyFrom(const EncString& other)
{
    // A copy keeps the same key: its masked bytes are the same.
    std::memcpy(MakeRoom(other.length), other.Bytes(), other.length);
    key = other.key;
}

void EncString::TakeFrom(EncString& other) noexcept
{
    key = other.key;
    length = other.length;
    if (IsInline())
        std::memcpy(inlineBytes, other.inlineBytes, length);
    else
        heapBytes = std::exchange(other.heapBytes, nullptr);
    other.length = 0;
}

void EncString::Release() noexcept
{
    if (!IsInline())
        delete[] heapBytes;
    length = 0;
}

} // namespace VQX
