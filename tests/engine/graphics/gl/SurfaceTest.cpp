#include "engine/graphics/gl/Surface.h"

#include <gmock/gmock.h>

#include <optional>

namespace Engine::Gl {
namespace {

constexpr int Side = 16;
constexpr Color32 Gold{200, 160, 60, 255};

// A frame of that width around a clear middle, with one texel of the middle set where asked, counted from the top
// row as a bitmap is: the device keeps the bottom row first.
Bitmap Frame(int width, std::optional<Vector2> dot = std::nullopt)
{
    Bitmap bitmap(Side, Side, Gold);
    for (int y = width; y < Side - width; ++y) {
        for (int x = width; x < Side - width; ++x)
            bitmap.At(x, y) = Color32{0, 0, 0, 0};
    }
    if (dot)
        bitmap.At(static_cast<int>(dot->x), static_cast<int>(dot->y)) = {255, 255, 255, 1};
    return bitmap;
}

TEST(SurfaceTest, APicturesClearMiddleIsTheClearRectangleAroundItsMiddleTexel)
{
    const auto texels = [](float from, float to) {
        return Rect{from / Side, from / Side, (to - from) / Side, (to - from) / Side};
    };
    const struct {
        const char* what;
        Bitmap picture;
        std::optional<Rect> clearMiddle;
    } cases[] = {
        {"a frame", Frame(3), texels(3, 13)},
        {"clear all over", Frame(0), texels(0, 16)},
        {"a frame with a faint texel in its middle", Frame(3, Vector2(8, 7)), std::nullopt},
        {"one with a faint texel off its middle", Frame(3, Vector2(4, 8)),
         Rect{5.0f / 16, 3.0f / 16, 8.0f / 16, 10.0f / 16}},
        {"an opaque one", Bitmap(Side, Side, Gold), std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Surface::Pixels(test.picture).clearMiddle, test.clearMiddle);
    }
}

} // namespace
} // namespace Engine::Gl
