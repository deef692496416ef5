#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

// Space is left-handed with Y up. Angles are degrees.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;
using Quaternion = glm::quat;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

// The rotation by Euler angles, applied Z, X, Y.
Quaternion FromEulerAngles(Vector3 degrees);

// The Euler angles of a rotation, each in [0, 360).
Vector3 ToEulerAngles(Quaternion rotation);

// Shorter than this, a direction has none.
inline constexpr float ShortestDirection = 1e-5f;

// The direction of unit length, or zero for one shorter than ShortestDirection.
Vector3 Normalized(Vector3 direction);

// A rotation of unit length; one that has no length, as data may give, is no rotation.
Quaternion Normalized(Quaternion rotation);

// The rotation that turns +Z onto `forward` and +Y as near `up` as it can. Without a forward it is no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));

// The shortest rotation that turns `from` onto `to`; no rotation when either has no direction.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// Rotations along the shorter way, `t` held to [0, 1]: at an even angular pace, or normalised straight across.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);

// Degrees, 0 to 180.
float Angle(Quaternion from, Quaternion to);
Quaternion AngleAxis(float degrees, Vector3 axis);

// A half-line in space; the direction may have any length.
struct Ray {
    Vector3 origin{};
    Vector3 direction{};
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray(float level) { return {level, level, level, 1}; }

    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Unlike std::clamp this is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

// `t` is held to [0, 1].
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Truncates toward zero. What does not fit, NaN included, gives the least integer rather than undefined behaviour.
int ToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Halves go to the even neighbour.
int RoundToInt(double value);

} // namespace Engine
