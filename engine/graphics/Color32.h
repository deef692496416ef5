#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine {

// A colour of one byte to a channel, as pixels and vertices have it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    // Channels outside 0 to 1 are clamped.
    static Color32 From(Color color);

    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    Color32 operator*(Color32 other) const;
    bool operator==(const Color32&) const = default;
};

} // namespace Engine
