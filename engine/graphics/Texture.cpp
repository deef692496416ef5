#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/graphics/gl/Surface.h"

#include <future>

namespace Engine {

struct Texture::DecodingAhead {
    std::future<std::optional<Gl::Surface::Pixels>> pixels;
};

Texture::Texture(Bitmap pixels) : width(pixels.width), height(pixels.height), source(std::move(pixels)) {}

Texture::Texture(std::string png, int width, int height) : width(width), height(height), source(std::move(png)) {}

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture() = default;

Asset<Texture> Texture::FromEncoded(std::string encoded)
{
    if (const auto size = Bitmap::PeekPngSize(encoded))
        return MakeAsset<Texture>(std::move(encoded), size->x, size->y);
    if (std::optional<Bitmap> pixels = Bitmap::Decode(encoded))
        return FromPixels(std::move(*pixels));
    return {};
}

Asset<Texture> Texture::FromPixels(Bitmap pixels)
{
    return MakeAsset<Texture>(std::move(pixels));
}

Bitmap Texture::ReadPixels() const
{
    if (const auto* pixels = std::get_if<Bitmap>(&source))
        return *pixels;
    if (const auto* png = std::get_if<std::string>(&source)) {
        if (std::optional<Bitmap> pixels = Bitmap::Decode(*png))
            return std::move(*pixels);
        return BlankForDamage();
    }
    return Bitmap(width, height);
}

// A damaged picture draws as clear pixels of the size it claimed.
Bitmap Texture::BlankForDamage() const
{
    Log::Error("The picture \"{}\" is damaged", Name());
    return Bitmap(width, height);
}

bool Texture::IsAwaitingDecoding() const
{
    return !surface && !decodingAhead && std::holds_alternative<std::string>(source);
}

void Texture::OnUnload()
{
    source = {};
    decodingAhead.reset(); // waits for the decoding, if it still runs
    surface.reset();
}

void Texture::DecodeAhead() const
{
    if (!IsAwaitingDecoding())
        return;
    Bitmap::PrepareDecoders();
    // The thread decodes a copy, which costs little beside the decoding, and leaves the texture free to unload.
    auto decode = [encoded = std::get<std::string>(source)] {
        std::optional<Gl::Surface::Pixels> pixels;
        if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded))
            pixels.emplace(std::move(*decoded));
        Bitmap::ReleaseThreadState();
        return pixels;
    };
    decodingAhead = std::make_unique<DecodingAhead>(std::async(std::launch::async, std::move(decode)));
}

std::unique_ptr<Gl::Surface> Texture::MakeSurface() const
{
    if (!decodingAhead)
        return std::make_unique<Gl::Surface>(ReadPixels());
    std::optional<Gl::Surface::Pixels> pixels = std::exchange(decodingAhead, nullptr)->pixels.get();
    return std::make_unique<Gl::Surface>(pixels ? std::move(*pixels) : Gl::Surface::Pixels(BlankForDamage()));
}

Gl::Surface& Texture::DeviceSurface() const
{
    if (!surface)
        surface = MakeSurface();
    return *surface;
}

} // namespace Engine
