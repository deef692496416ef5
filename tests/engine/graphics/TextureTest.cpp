#include "engine/graphics/Texture.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/gl/Surface.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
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

// Waits for the workers to decode them, with a bound far beyond what the decodings take, so that a fault fails
// rather than hangs.
bool AreDecodedAhead(const std::vector<Asset<Texture>>& textures)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto allDecoded = [&] { return std::ranges::all_of(textures, &Texture::IsDecodedAhead); };
    while (!allDecoded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return allDecoded();
}

// One asked twice is decoded once.
TEST_F(TextureTest, PicturesDecodedAheadAreThoseDecodedWhereDrawn)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "no workers";
    for (const Asset<Texture>& texture : tested)
        texture->DecodeAhead();
    tested.front()->DecodeAhead();
    EXPECT_FALSE(alone.front()->IsDecodedAhead());
    ASSERT_TRUE(AreDecodedAhead(tested));
    ExpectDrawnAsAlone();
}

// Every worker is held until the first picture has been drawn, so its decoding waits in the queue: the drawing takes
// it over. Where it would wait for the worker, the workers are let go after a while, and the test fails.
TEST_F(TextureTest, APictureDrawnBeforeAWorkerComesToItIsDecodedWhereItIsDrawn)
{
    const unsigned workers = std::thread::hardware_concurrency() - 1;
    if (workers < 1)
        GTEST_SKIP() << "no workers";
    std::promise<void> letGo;
    std::once_flag letGoOnce;
    const auto release = [&] { std::call_once(letGoOnce, [&] { letGo.set_value(); }); };
    const std::shared_future<void> gate = letGo.get_future().share();
    std::atomic<unsigned> held = 0;
    for (unsigned worker = 0; worker < workers; ++worker) {
        Workers::Run([gate, &held] {
            ++held;
            gate.wait();
        });
    }
    while (held < workers)
        std::this_thread::yield();

    tested.front()->DecodeAhead();
    std::atomic<bool> wasDrawn = false;
    std::jthread watchdog([&](std::stop_token stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop.stop_requested() && !wasDrawn && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        release();
    });
    const Drawn drawn = DrawnOf(*tested.front());
    const bool wasDrawnWhileHeld = gate.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    wasDrawn = true;
    release();
    EXPECT_TRUE(wasDrawnWhileHeld);
    EXPECT_TRUE(drawn.pixels.pixels == DrawnOf(*alone.front()).pixels.pixels);
    EXPECT_FALSE(tested.front()->IsDecodedAhead());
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
