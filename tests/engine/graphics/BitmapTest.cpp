/*
 * Checks that a JPEG's size is read from its frame header, and that a header claiming too large a
 * picture is refused before memory is spent on it. Both tests use the same small file; the second
 * rewrites the size in a copy of it and compares the process's peak memory before and after the
 * calls.
 */
#include "engine/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace Engine {
namespace {

// An 8x8 grey JPEG, its frame header at byte 89.
const std::string
    SmallJpeg("\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
              "\x00\x50\x37\x3c\x46\x3c\x32\x50\x46\x41\x46\x5a\x55\x50\x5f\x78\xc8\x82\x78\x6e\x6e\x78\xf5\xaf"
              "\xb9\x91\xc8\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
              "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xc0\x00\x0b\x08\x00\x08"
              "\x00\x08\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x00\x00\x00\x00\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9",
              159);
// From here the marker takes two bytes, the segment's length two and the sample precision one, so
// the height begins five bytes on and the width seven.
constexpr std::size_t FrameHeaderAt = 89;

std::string WithClaimedSize(std::string jpeg, int width, int height)
{
    // High byte first, as JPEG stores it: 20000 is 0x4E20, written as 0x4E and then 0x20.
    jpeg[FrameHeaderAt + 5] = static_cast<char>(height >> 8);
    jpeg[FrameHeaderAt + 6] = static_cast<char>(height);
    jpeg[FrameHeaderAt + 7] = static_cast<char>(width >> 8);
    jpeg[FrameHeaderAt + 8] = static_cast<char>(width);
    return jpeg;
}

std::int64_t PeakMemoryKilobytes()
{
    rusage usage{};
    // The peak never falls while the process runs, so the difference between two readings is what
    // the calls between them added to it.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Bitmap, AJpegIsDecodedAtTheSizeOfItsFrameHeader)
{
    EXPECT_EQ(Bitmap::PeekJpegSize(SmallJpeg), glm::ivec2(8, 8));
    const std::optional<Bitmap> picture = Bitmap::Decode(SmallJpeg);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 8);
    // The 95 bytes kept end after the first of the height's two.
    EXPECT_FALSE(Bitmap::PeekJpegSize(SmallJpeg.substr(0, FrameHeaderAt + 6))) << "cut off in its frame header";
}

// The decoder would make, and fill, every row of the picture that the header claims from a few bytes: 1.2 GB here.
TEST(Bitmap, AJpegThatClaimsTooLargeASizeIsRefusedBeforeItIsDecoded)
{
    constexpr int Side = 20000;
    constexpr std::int64_t KilobytesOfFewRows = 64 * 1024;
    const std::string bomb = WithClaimedSize(SmallJpeg, Side, Side);
    const std::int64_t before = PeakMemoryKilobytes();

    EXPECT_FALSE(Bitmap::PeekJpegSize(bomb));
    EXPECT_FALSE(Bitmap::Decode(bomb));
    EXPECT_LT(PeakMemoryKilobytes() - before, KilobytesOfFewRows);
}

} // namespace
} // namespace Engine
