#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/graphics/gl/Surface.h"

namespace Engine {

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
        Log::Error("The picture \"{}\" is damaged", Name());
    }
    return Bitmap(width, height);
}

void Texture::OnUnload()
{
    source = {};
    surface.reset();
}

Gl::Surface& Texture::DeviceSurface() const
{
    if (!surface)
        surface = std::make_unique<Gl::Surface>(ReadPixels());
    return *surface;
}

} // namespace Engine
