/*
 * Reads PNG and JPEG bytes into RGBA pixels and writes pixels out as PNG, through SDL and
 * SDL_image. Decoding first takes the size from the header, and only a picture whose size passes
 * goes to the decoder for its format; the result is converted to one pixel layout and copied.
 * Encoding works on the bitmap's own pixels, wrapped in a surface. Failures come back as an empty
 * optional, an empty string or false.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";
// The 8 bytes of the signature, then the first chunk's length and type of 4 bytes each, come
// before the width: 8 + 4 + 4 = 16.
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;

// At the largest size, 8192 by 8192, the pixels take 268,435,456 bytes, so byte counts up to a
// whole picture still fit in an int.
bool IsUsableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= Bitmap::MaxSide && height <= Bitmap::MaxSide;
}

// The caller makes sure that four bytes follow the offset. They are copied out because they need
// not be aligned for an integer.
int ReadBigEndian(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    // A value of 2^31 or more turns negative here, and IsUsableSize then refuses it.
    return static_cast<int>(SDL_SwapBE32(value));
}

int ReadBigEndian16(std::string_view bytes, std::size_t offset)
{
    // The casts keep bytes from 0x80 up from turning negative where char is signed. Bytes 0x01 and
    // 0x2c give 256 + 44 = 300.
    return static_cast<std::uint8_t>(bytes[offset]) << 8 | static_cast<std::uint8_t>(bytes[offset + 1]);
}

// The JPEG markers that have no length after them: the restarts, the start of the image, and TEM.
bool IsStandaloneMarker(std::uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// The starts of a frame: every 0xCn marker but the tables' (C4, CC) and the reserved C8.
bool IsFrameMarker(std::uint8_t marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

constexpr std::uint8_t JpegMarkerStart = 0xff;
constexpr std::uint8_t StartOfScan = 0xda;
// From a frame marker: its length, the sample precision, then the height and the width.
constexpr std::size_t JpegFrameHeightOffset = 5;
constexpr std::size_t JpegFrameWidthOffset = 7;

// Pictures come from the web too, so the library's decoders for other formats are never given a chance.
Surface LoadSurface(std::string_view encoded)
{
    // The decoders make the whole picture that a header claims, however few bytes follow: a size is refused first.
    const bool isPng = Bitmap::PeekPngSize(encoded).has_value();
    // A PNG whose size was refused ends here too, since its first bytes are not a JPEG's.
    if (!isPng && !Bitmap::PeekJpegSize(encoded))
        return {nullptr, SDL_FreeSurface};

    // The stream reads `encoded` in place, and these loaders leave it open, so it is closed here
    // whether or not they succeed.
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

// The surface borrows the bitmap's pixels without copying or owning them, so the bitmap must
// outlive it and keep its size. The const_cast only satisfies SDL's signature: the callers save
// from the surface and do not draw on it.
Surface WrapInSurface(const Bitmap& bitmap)
{
    constexpr int BitsPerPixel = 32;
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               BitsPerPixel, bitmap.width * static_cast<int>(sizeof(Color32)),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Stands in for a stream's write function; EncodePng puts the target string in `data1`. SDL
// expects the number of items written, not of bytes, so returning `count` reports success.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& target = *static_cast<std::string*>(stream->hidden.unknown.data1);
    target.append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded)
{
    const Surface loaded = LoadSurface(encoded);
    // The decoded surface's own size is checked again, as the copy below relies on it and not on
    // the header's.
    if (!loaded || !IsUsableSize(loaded->w, loaded->h))
        return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted)
        return std::nullopt;

    Bitmap bitmap(converted->w, converted->h);
    const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
    // Goes row by row because a surface's rows may be padded: `pitch` is the distance between
    // their starts in bytes, while the bitmap's rows lie close together.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), rows + y * converted->pitch, bitmap.width * sizeof(Color32));
    return bitmap;
}

void Bitmap::PrepareDecoders()
{
    // A local static is set up once, even if several threads arrive together; later calls do
    // nothing.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void Bitmap::ReleaseThreadState()
{
    SDL_TLSCleanup();
}

std::optional<glm::ivec2> Bitmap::PeekPngSize(std::string_view encoded)
{
    // Both numbers must be there before they are read: the height ends at byte 20 + 4 = 24.
    if (!encoded.starts_with(PngSignature) || encoded.size() < PngHeightOffset + sizeof(std::uint32_t))
        return std::nullopt;
    const glm::ivec2 size(ReadBigEndian(encoded, PngWidthOffset), ReadBigEndian(encoded, PngHeightOffset));
    return IsUsableSize(size.x, size.y) ? std::optional(size) : std::nullopt;
}

// Steps from segment to segment until a frame marker gives the size, without looking into the
// segments between.
std::optional<glm::ivec2> Bitmap::PeekJpegSize(std::string_view encoded)
{
    if (!encoded.starts_with(JpegSignature))
        return std::nullopt;
    const auto byteAt = [encoded](std::size_t offset) { return static_cast<std::uint8_t>(encoded[offset]); };
    std::size_t at = JpegSignature.size();
    // The width's last byte is at `at` + 8, so asking for 9 bytes keeps every read in the loop
    // within the data.
    while (at + JpegFrameWidthOffset + 2 <= encoded.size() && byteAt(at) == JpegMarkerStart) {
        const std::uint8_t marker = byteAt(at + 1);
        if (marker == JpegMarkerStart || IsStandaloneMarker(marker)) {
            // A repeated 0xff is padding, and the second one may itself start the marker, so only
            // one byte is passed.
            at += marker == JpegMarkerStart ? 1 : 2;
            continue;
        }
        if (IsFrameMarker(marker)) {
            const glm::ivec2 size(ReadBigEndian16(encoded, at + JpegFrameWidthOffset),
                                  ReadBigEndian16(encoded, at + JpegFrameHeightOffset));
            return IsUsableSize(size.x, size.y) ? std::optional(size) : std::nullopt;
        }
        const int length = ReadBigEndian16(encoded, at + 2);
        // Compressed data without lengths follows the start of a scan, so the walk cannot go on. A
        // length counts its own two bytes and is never below 2.
        if (marker == StartOfScan || length < 2)
            return std::nullopt;
        // The two bytes of the marker are not part of the length: a length of 16 moves on by 18.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

void Bitmap::FlipVertically()
{
    // With an odd height the middle row stays where it is: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

std::string Bitmap::EncodePng() const
{
    std::string encoded;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &encoded;

    const Surface surface = WrapInSurface(*this);
    // The 0 tells the library not to close the stream, which lives on the stack and has no
    // function but `write`. After a failure, bytes already written are dropped.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        return {};
    return encoded;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const
{
    const Surface surface = WrapInSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace Engine
