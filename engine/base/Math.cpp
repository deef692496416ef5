/*
 * Turns rotations between Euler angles, directions and quaternions, reads colours from text,
 * intersects rectangles and narrows doubles to int. The rotation functions lean on the two
 * Normalized overloads, which map input without a usable length to a zero vector or NoRotation, so
 * callers test for those values instead of dividing by zero. The integer conversions round first
 * and leave the range check to ToInt.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float FullTurn = 360;

// Beyond this sine of the X angle, the Y and Z axes coincide and only their sum can be read back.
constexpr float GimbalLockSine = 0.999999f;

float WrapDegrees(float degrees)
{
    // A tiny negative angle such as -1e-9 rounds up to exactly 360 here, so the next line folds
    // that to 0 and keeps the result below a full turn.
    const float wrapped = degrees - FullTurn * std::floor(degrees / FullTurn);
    return wrapped < FullTurn ? wrapped : 0;
}

} // namespace

Quaternion FromEulerAngles(Vector3 degrees)
{
    const Vector3 angles = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column, then row. Rounding can push the sine just past 1, where asin would
    // give NaN.
    const float sineX = Clamp(-m[2][1], -1.0f, 1.0f);
    // Under gimbal lock Z is set to 0 and Y carries the whole remaining turn.
    const Vector3 angles = std::abs(sineX) < GimbalLockSine
                               ? Vector3(std::asin(sineX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                               : Vector3(std::asin(sineX), std::atan2(-m[0][2], m[0][0]), 0);
    const Vector3 degrees = glm::degrees(angles);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Vector3 Normalized(Vector3 direction)
{
    const float length = glm::length(direction);
    return length < ShortestDirection ? Vector3(0) : direction / length;
}

Quaternion Normalized(Quaternion rotation)
{
    const float length = glm::length(rotation);
    // A NaN length fails the first comparison, an infinite one the second.
    return length > 0 && std::isfinite(length) ? rotation / length : NoRotation;
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return NoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // Looking straight along `up`: any right angle to it will do, and the turn from +Z is the least surprising.
    if (x == Vector3(0))
        return FromToRotation(Vector3(0, 0, 1), z);
    // Already of unit length, since z and x are unit vectors at right angles.
    const Vector3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0) || b == Vector3(0))
        return NoRotation;
    const float cosine = Clamp(glm::dot(a, b), -1.0f, 1.0f);
    if (cosine < -1 + ShortestDirection) {
        // Opposite: half a turn about any axis at a right angle to both.
        Vector3 axis = Normalized(glm::cross(Vector3(1, 0, 0), a));
        // The direction lies along X itself, so Y serves instead.
        if (axis == Vector3(0))
            axis = Normalized(glm::cross(Vector3(0, 1, 0), a));
        return glm::angleAxis(glm::radians(180.0f), axis);
    }
    const Vector3 axis = glm::cross(a, b);
    // This sum points halfway between no rotation and twice the wanted turn. For +X onto +Y it is
    // (1, 0, 0, 1), which normalises to 90 degrees about Z.
    return Normalized(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    // A quaternion and its negative are the same rotation; the sign picks the shorter way.
    const Quaternion target = glm::dot(from, to) < 0 ? -to : to;
    const float share = Clamp01(t);
    return Normalized(from * (1 - share) + target * share);
}

float Angle(Quaternion from, Quaternion to)
{
    // The absolute value treats both signs of a quaternion alike, keeping the angle within 180.
    const float cosine = std::min(std::abs(glm::dot(Normalized(from), Normalized(to))), 1.0f);
    return glm::degrees(2 * std::acos(cosine));
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);

    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = isShort ? 1 : 2;
    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // One digit stands for itself doubled: "8" gives 8 * 17 = 136, the same as "88".
        channels[i] = static_cast<int>(isShort ? value * 0x11 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min = glm::max(Min(), other.Min());
    // Rectangles that do not meet give zero size, never a negative one: spans 0 to 2 and 5 to 6
    // give 5 to 5.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // The bounds lie one beyond the int range because the cast truncates: 2147483647.5 still fits.
    const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
    return fits ? static_cast<int>(value) : Limits::min();
}

int FloorToInt(double value)
{
    // The cast alone would turn -0.5 into 0; flooring first gives -1.
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

int RoundToInt(double value)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

} // namespace Engine
