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

// A picture of four quadrants, counted from the top left as a bitmap is: red, blue above; green, gold below.
Bitmap Quadrants(int side)
{
    Bitmap bitmap(side, side, Gold);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool isLeft = x < side / 2;
            if (y < side / 2)
                bitmap.At(x, y) = isLeft ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
            else if (isLeft)
                bitmap.At(x, y) = Color32{0, 255, 0, 255};
        }
    }
    return bitmap;
}

// Texture coordinates run up from the bottom row. A cloth's coordinates keep to the middle half of its cell of 32
// texels, where the reduction of 16 still reads the cell alone.
TEST(SurfaceTest, APlainColourIsWhatEveryReadOfABoxGivesUpToTheReductionOfATexelToABlock)
{
    const auto box = [](float left, float bottom, float right, float top) {
        return std::pair{Vector2(left, bottom) / 64.0f, Vector2(right, top) / 64.0f};
    };
    const struct {
        const char* what;
        Bitmap picture;
        std::pair<Vector2, Vector2> box;
        std::optional<Color32> color;
    } cases[] = {
        {"a cell's middle half, below", Quadrants(64), box(8, 8, 24, 24), Color32{0, 255, 0, 255}},
        {"a cell's middle half, above", Quadrants(64), box(8, 40, 24, 56), Color32{255, 0, 0, 255}},
        {"a point", Quadrants(64), box(48, 16, 48, 16), Gold},
        {"within a block of the next cell", Quadrants(64), box(8, 8, 28, 24), std::nullopt},
        {"over two cells", Quadrants(64), box(8, 8, 56, 24), std::nullopt},
        {"up to the picture's edge", Quadrants(64), box(0, 8, 24, 24), std::nullopt},
        {"a picture whose sides are not powers of two", Quadrants(48), box(6, 6, 18, 18), std::nullopt},
        {"a half clear one, as the device keeps it", Bitmap(64, 64, Color32{255, 0, 0, 128}), box(8, 8, 24, 24),
         Color32{128, 0, 0, 128}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Surface::Pixels(test.picture).plainBlocks.ColorOver(test.box.first, test.box.second), test.color);
    }
}

} // namespace
} // namespace Engine::Gl
