#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/gl/Surface.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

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

void Texture::MakeDeviceSurfaces(std::span<const Texture* const> textures)
{
    // In the order they are drawn, so that every run makes the device's textures in the same order.
    std::vector<const Texture*> pending;
    for (const Texture* texture : textures) {
        if (texture && texture->IsAwaitingDecoding() && std::ranges::find(pending, texture) == pending.end())
            pending.push_back(texture);
    }
    if (pending.size() < 2) // one decodes as fast where it is drawn
        return;

    // Decoding reads only each picture's own bytes; the device is the calling thread's alone, so the uploads wait.
    std::vector<std::optional<Gl::Surface::Pixels>> prepared(pending.size());
    Bitmap::PrepareDecoders();
    const std::thread::id caller = std::this_thread::get_id();
    ShareOut(pending.size(), [&](std::size_t index) {
        if (std::optional<Bitmap> pixels = Bitmap::Decode(std::get<std::string>(pending[index]->source)))
            prepared[index].emplace(std::move(*pixels));
        if (std::this_thread::get_id() != caller) // a helper thread, which ends with the work
            Bitmap::ReleaseThreadState();
    });
    for (std::size_t index = 0; index < pending.size(); ++index) {
        const Texture& texture = *pending[index];
        Gl::Surface::Pixels pixels =
            prepared[index] ? std::move(*prepared[index]) : Gl::Surface::Pixels(texture.BlankForDamage());
        prepared[index].reset();
        texture.surface = std::make_unique<Gl::Surface>(std::move(pixels));
    }
}

Gl::Surface& Texture::DeviceSurface() const
{
    if (!surface)
        surface = MakeSurface();
    return *surface;
}

} // namespace Engine
