#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Engine::Testing {
namespace {

// Every pixel differs from its neighbours, so that a row out of place shows; some are see-through, some opaque.
Bitmap Picture(int width, int height, std::uint8_t alpha)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 200,
                               (x + y) % 3 == 0 ? std::uint8_t{255} : alpha};
    }
    return bitmap;
}

struct Drawn {
    Bitmap pixels;
    bool isOpaque = false;
};

Drawn DrawnOf(const Texture& texture)
{
    Gl::Surface& surface = texture.DeviceSurface();
    return {surface.Read(), surface.IsOpaque()};
}

using TextureTest = EngineTest;

// The pictures made together are on the device as each would be when drawn first on its own: the same pixels, the
// same opacity, a damaged one clear at the size it claimed, one listed twice made once.
TEST_F(TextureTest, PicturesMadeTogetherAreThoseMadeOneByOne)
{
    const std::vector<Bitmap> pictures = {Picture(13, 7, 255), Picture(5, 11, 128), Picture(1, 1, 0),
                                          Picture(64, 33, 30)};
    std::string damaged = Picture(9, 6, 255).EncodePng();
    damaged.resize(damaged.size() / 2);

    std::vector<Asset<Texture>> together;
    std::vector<Asset<Texture>> alone;
    for (const Bitmap& picture : pictures) {
        together.push_back(Texture::FromEncoded(picture.EncodePng()));
        alone.push_back(Texture::FromEncoded(picture.EncodePng()));
    }
    together.push_back(Texture::FromEncoded(damaged));
    alone.push_back(Texture::FromEncoded(damaged));

    std::vector<const Texture*> listed;
    for (const Asset<Texture>& texture : together)
        listed.push_back(texture.Get());
    listed.push_back(together.front().Get());
    listed.push_back(nullptr);
    Texture::MakeDeviceSurfaces(listed);

    for (std::size_t index = 0; index < together.size(); ++index) {
        SCOPED_TRACE(index);
        const Drawn first = DrawnOf(*together[index]);
        const Drawn second = DrawnOf(*alone[index]);
        EXPECT_EQ(first.pixels.width, second.pixels.width);
        EXPECT_EQ(first.pixels.height, second.pixels.height);
        EXPECT_TRUE(first.pixels.pixels == second.pixels.pixels);
        EXPECT_EQ(first.isOpaque, second.isOpaque);
    }
    const Drawn blank = DrawnOf(*together.back());
    EXPECT_EQ(blank.pixels.width, 9);
    EXPECT_THAT(blank.pixels.pixels, testing::Each(Color32{0, 0, 0, 0}));
}

} // namespace
} // namespace Engine::Testing
