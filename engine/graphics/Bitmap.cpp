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
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;

bool IsUsableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= Bitmap::MaxSide && height <= Bitmap::MaxSide;
}

int ReadBigEndian(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return static_cast<int>(SDL_SwapBE32(value));
}

// Pictures come from the web too, so the library's decoders for other formats are never given a chance.
Surface LoadSurface(std::string_view encoded)
{
    const bool isPng = Bitmap::PeekPngSize(encoded).has_value();
    if (!isPng && !encoded.starts_with(JpegSignature))
        return {nullptr, SDL_FreeSurface};

    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    Surface surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

Surface WrapInSurface(const Bitmap& bitmap)
{
    constexpr int BitsPerPixel = 32;
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               BitsPerPixel, bitmap.width * static_cast<int>(sizeof(Color32)),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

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
    if (!loaded || !IsUsableSize(loaded->w, loaded->h))
        return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted)
        return std::nullopt;

    Bitmap bitmap(converted->w, converted->h);
    const auto* rows = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), rows + y * converted->pitch, bitmap.width * sizeof(Color32));
    return bitmap;
}

std::optional<glm::ivec2> Bitmap::PeekPngSize(std::string_view encoded)
{
    if (!encoded.starts_with(PngSignature) || encoded.size() < PngHeightOffset + sizeof(std::uint32_t))
        return std::nullopt;
    const glm::ivec2 size(ReadBigEndian(encoded, PngWidthOffset), ReadBigEndian(encoded, PngHeightOffset));
    return IsUsableSize(size.x, size.y) ? std::optional(size) : std::nullopt;
}

void Bitmap::FlipVertically()
{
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
