#pragma once

#include "engine/base/Fields.h"
#include "game/Prelude.h"

#include <fmt/format.h>

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Values whose plain bytes do not sit in memory, where a memory editor would find them by searching. Each is masked
// with a key of its own and converts to and from its plain type; field lists see the plain value.
namespace VQX {

// One step of a xorshift generator, which never turns a non-zero word into 0.
constexpr std::uint64_t NextMaskWord(std::uint64_t word)
{
    word ^= word << 13;
    word ^= word >> 7;
    return word ^ (word << 17);
}

// Where the keys start, drawn once, never 0.
std::uint64_t FirstMaskKey();

// A fresh key, never 0. Drawing one leaves the game's random numbers alone. Inline, since every obscured value
// draws one and the master data's load makes some three quarters of a million.
inline std::uint64_t NewMaskKey()
{
    // Not kept per run: no key is ever seen, and constants draw theirs before the first run begins.
    static std::uint64_t last = FirstMaskKey();
    last = NextMaskWord(last);
    return last;
}

// An obscured number. `Word` is the integer type of its size.
template <class Number, std::integral Word = Number>
class EncNumber {
public:
    EncNumber(Number number = 0) { SetValue(number); }

    Number value() const { return std::bit_cast<Number>(Xor(masked)); }
    void SetValue(Number number) { masked = Xor(std::bit_cast<Word>(number)); }
    operator Number() const { return value(); }

    Word rawValue() const { return masked; }
    void SetRawValue(Word word) { masked = word; }
    Word Xor(Word word) const { return word ^ key; }

    EncNumber& operator=(Number number)
    {
        SetValue(number);
        return *this;
    }
    EncNumber& operator+=(Number amount) { return *this = value() + amount; }
    EncNumber& operator-=(Number amount) { return *this = value() - amount; }
    EncNumber& operator++() { return *this += 1; }
    EncNumber& operator--() { return *this -= 1; }

    // Takes the patterns of `FormatNumber`.
    std::string ToString(std::string_view pattern = {}) const;

private:
    Word key = static_cast<Word>(NewMaskKey());
    Word masked;
};

using EncInt = EncNumber<std::int32_t>;
using EncLong = EncNumber<std::int64_t>;
using EncFloat = EncNumber<float, std::int32_t>;

// An obscured text. Every write draws a new key. Texts up to `InlineBytes` long, which most master texts are, are
// kept masked in the value itself, so that loading the master data's hundreds of thousands of them asks the heap only
// for the long ones.
class EncString {
public:
    static constexpr std::size_t InlineBytes = 24;

    EncString() noexcept {}
    EncString(std::string_view text) { SetValue(text); }
    EncString(const std::string& text) { SetValue(text); }
    EncString(const char* text) { SetValue(text ? text : ""); }

    EncString(const EncString& other) { CopyFrom(other); }
    EncString(EncString&& other) noexcept { TakeFrom(other); }
    EncString& operator=(const EncString& other);
    EncString& operator=(EncString&& other) noexcept;
    ~EncString() { Release(); }

    std::string value() const;
    void SetValue(std::string_view text);
    operator std::string() const { return value(); }
    std::string ToString() const { return value(); }
    bool empty() const { return length == 0; }

    bool operator==(const EncString& other) const { return value() == other.value(); }

    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& text) const
    {
        return value() == text;
    }

private:
    bool IsInline() const { return length <= InlineBytes; }
    const char* Bytes() const { return IsInline() ? inlineBytes : heapBytes; }
    // Room for `size` masked bytes, in the value or on the heap; what was kept is gone.
    char* MakeRoom(std::size_t size);
    void CopyFrom(const EncString& other);
    void TakeFrom(EncString& other) noexcept;
    void Release() noexcept;

    std::uint64_t key = 0;
    std::size_t length = 0;
    union {
        char inlineBytes[InlineBytes] = {};
        char* heapBytes;
    };
};

} // namespace VQX

template <std::integral Number>
class Engine::FieldTypeOf<VQX::EncNumber<Number>> : public BasicFieldType<VQX::EncNumber<Number>, FieldKind::Integer> {
public:
    std::int64_t GetInteger(const void* value) const override { return this->Of(value); }

    bool SetInteger(void* value, std::int64_t number) const override
    {
        if (!std::in_range<Number>(number))
            return false;
        this->Of(value) = static_cast<Number>(number);
        return true;
    }
};

template <>
class Engine::FieldTypeOf<VQX::EncFloat> : public BasicFieldType<VQX::EncFloat, FieldKind::Float> {
public:
    double GetNumber(const void* value) const override { return Of(value).value(); }
    void SetNumber(void* value, double number) const override { Of(value) = static_cast<float>(number); }
};

template <>
class Engine::FieldTypeOf<VQX::EncString> : public BasicFieldType<VQX::EncString, FieldKind::Text> {
public:
    std::string GetText(const void* value) const override { return Of(value); }
    void SetText(void* value, std::string_view text) const override { Of(value).SetValue(text); }
};

template <class Number, class Word>
struct fmt::formatter<VQX::EncNumber<Number, Word>> : formatter<Number> {
    auto format(const VQX::EncNumber<Number, Word>& number, format_context& context) const
    {
        return formatter<Number>::format(number.value(), context);
    }
};

template <>
struct fmt::formatter<VQX::EncString> : formatter<std::string> {
    auto format(const VQX::EncString& text, format_context& context) const
    {
        return formatter<std::string>::format(text.value(), context);
    }
};
