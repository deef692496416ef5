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

// The pictures of the tests, each made twice, and a damaged one last.
class TextureTest : public EngineTest {
protected:
    TextureTest()
    {
        const std::vector<Bitmap> pictures = {Picture(13, 7, 255), Picture(5, 11, 128), Picture(1, 1, 0),
                                              Picture(64, 33, 30)};
        std::string damaged = Picture(9, 6, 255).EncodePng();
        damaged.resize(damaged.size() / 2);
        for (const Bitmap& picture : pictures) {
            tested.push_back(Texture::FromEncoded(picture.EncodePng()));
            alone.push_back(Texture::FromEncoded(picture.EncodePng()));
        }
        tested.push_back(Texture::FromEncoded(damaged));
        alone.push_back(Texture::FromEncoded(damaged));
    }

    // They are on the device as each would be when drawn first on its own: the same pixels, the same opacity, the
    // damaged one clear at the size it claimed.
    void ExpectDrawnAsAlone()
    {
        for (std::size_t index = 0; index < tested.size(); ++index) {
            SCOPED_TRACE(index);
            const Drawn first = DrawnOf(*tested[index]);
            const Drawn second = DrawnOf(*alone[index]);
            EXPECT_EQ(first.pixels.width, second.pixels.width);
            EXPECT_EQ(first.pixels.height, second.pixels.height);
            EXPECT_TRUE(first.pixels.pixels == second.pixels.pixels);
            EXPECT_EQ(first.isOpaque, second.isOpaque);
        }
        const Drawn blank = DrawnOf(*tested.back());
        EXPECT_EQ(blank.pixels.width, 9);
        EXPECT_THAT(blank.pixels.pixels, testing::Each(Color32{0, 0, 0, 0}));
    }

    std::vector<Asset<Texture>> tested;
    std::vector<Asset<Texture>> alone;
};

// One asked twice is decoded once.
TEST_F(TextureTest, PicturesDecodedAheadAreThoseDecodedWhereDrawn)
{
    for (const Asset<Texture>& texture : tested)
        texture->DecodeAhead();
    tested.front()->DecodeAhead();
    ExpectDrawnAsAlone();
}

// The decoding reads a copy of its bytes, which unloading leaves alone.
TEST_F(TextureTest, APictureMayUnloadWhileItDecodesAhead)
{
    tested.front()->DecodeAhead();
    tested.front()->Unload();
    tested.erase(tested.begin());
    alone.erase(alone.begin());
    ExpectDrawnAsAlone();
}

} // namespace
} // namespace Engine::Testing
