#include "game/core/Obscured.h"

#include "engine/base/Format.h"

#include <cstring>
#include <random>
#include <utility>

namespace VQX {
namespace {

// Masks `Word`'s width of bytes with the low bytes of `key`, and moves on past them.
template <std::unsigned_integral Word>
void MaskPiece(const char*& from, char*& to, std::uint64_t& key)
{
    Word piece;
    std::memcpy(&piece, from, sizeof piece);
    piece ^= static_cast<Word>(key);
    std::memcpy(to, &piece, sizeof piece);
    from += sizeof piece;
    to += sizeof piece;
    if constexpr (sizeof piece < sizeof key)
        key >>= 8 * sizeof piece;
}

// Masks or unmasks `size` bytes with the stream of words that begins at `key`, from `from` into `to`, which may be
// the same. It goes a word at a time, and the last few bytes in at most three pieces, since loading the master data
// passes some hundred thousand texts through here, most of them shorter than three words.
void ApplyMask(const char* from, char* to, std::size_t size, std::uint64_t key)
{
    std::size_t left = size;
    for (; left >= sizeof key; left -= sizeof key, key = NextMaskWord(key))
        MaskPiece<std::uint64_t>(from, to, key);
    if (left & 4)
        MaskPiece<std::uint32_t>(from, to, key);
    if (left & 2)
        MaskPiece<std::uint16_t>(from, to, key);
    if (left & 1)
        MaskPiece<std::uint8_t>(from, to, key);
}

} // namespace

std::uint64_t FirstMaskKey()
{
    return std::uint64_t{std::random_device()()} << 32 | 1;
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
