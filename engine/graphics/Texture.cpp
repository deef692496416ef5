#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/PictureStack.h"
#include "engine/graphics/gl/Surface.h"

#include <atomic>
#include <future>
#include <memory>

namespace Engine {

// A decoding on a worker, which is skipped if the texture no longer wants it by the time a worker takes it.
struct Texture::DecodingAhead {
    std::shared_ptr<std::atomic<bool>> abandoned = std::make_shared<std::atomic<bool>>(false);
    std::future<std::optional<Gl::Surface::Pixels>> pixels;

    ~DecodingAhead() { *abandoned = true; }
};

Texture::Texture(Bitmap pixels) : width(pixels.width), height(pixels.height), source(std::move(pixels)) {}

Texture::Texture(std::string png, int width, int height) : width(width), height(height), source(std::move(png)) {}

Texture::Texture(int width, int height) : width(width), height(height) {}

Texture::~Texture()
{
    if (isStacked)
        PictureStack::Release(*this);
}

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
    if (isStacked)
        PictureStack::Release(*this);
    source = {};
    decodingAhead.reset(); // a decoding that no worker has taken yet is skipped
    surface.reset();
}

void Texture::DecodeAhead() const
{
    if (!IsAwaitingDecoding())
        return;
    Bitmap::PrepareDecoders();
    // The worker decodes a copy, which costs little beside the decoding, and leaves the texture free to unload.
    auto ahead = std::make_unique<DecodingAhead>();
    ahead->pixels = StartOnWorker([encoded = std::get<std::string>(source), abandoned = ahead->abandoned] {
        std::optional<Gl::Surface::Pixels> pixels;
        if (*abandoned)
            return pixels;
        if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded))
            pixels.emplace(std::move(*decoded));
        if (IsWorkerThread()) // what the decoders keep for a thread lives until it ends, a worker's with the run
            Bitmap::ReleaseThreadState();
        return pixels;
    });
    decodingAhead = std::move(ahead);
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
