#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace Engine {

// Sums up all that makes a picture what it is, so that two drawings of the same signature make the same pixels.
class PictureSignature {
public:
    // Eight bytes at a time where there are so many: an interface's vertices are summed up in every frame. Each step
    // is a one-to-one map of the sum so far, so that any one changed word changes the sum; the shift carries the high
    // bits of a word down, where the product alone would only carry bits up.
    void AddBytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t index = 0;
        for (; index + sizeof(std::uint64_t) <= size; index += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + index, sizeof word);
            value = (value ^ word) * Prime;
            value ^= value >> DownShift;
        }
        for (; index < size; ++index)
            value = (value ^ bytes[index]) * Prime;
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& part)
    {
        AddBytes(&part, sizeof part);
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    void AddAll(std::span<const T> parts)
    {
        AddBytes(parts.data(), parts.size_bytes());
    }

    void Add(std::string_view text)
    {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    std::uint64_t Value() const { return value; }

private:
    // Fowler, Noll and Vo's hash of 64 bits, taken a word at a time.
    static constexpr std::uint64_t Prime = 0x100000001b3;
    static constexpr int DownShift = 29;
    std::uint64_t value = 0xcbf29ce484222325;
};

} // namespace Engine
