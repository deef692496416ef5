/*
 * Converts float colours to bytes and multiplies byte colours, rounding to the nearest value.
 */
#include "engine/graphics/Color32.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float channel)
{
    // The comparison also fails for NaN, which becomes 0 and never reaches the cast.
    return channel > 0 ? static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

std::uint8_t Multiply(int first, int second)
{
    // Adding 127 rounds to nearest: 255 times x stays x.
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

} // namespace

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color32 Color32::operator*(Color32 other) const
{
    return {Multiply(r, other.r), Multiply(g, other.g), Multiply(b, other.b), Multiply(a, other.a)};
}

} // namespace Engine
