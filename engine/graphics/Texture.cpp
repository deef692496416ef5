#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/SharedWork.h"
#include "engine/graphics/PictureStack.h"
#include "engine/graphics/gl/Surface.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>

namespace Engine {

namespace {

// Who decodes a picture asked for ahead: the first of the worker and the drawing thread to take it, once. The workers
// take their tasks first in, first out, so one that is needed before a worker has come to it is decoded where it is
// drawn; one let go of first is not decoded at all.
enum class DecodingProgress : std::uint8_t { Waiting, Taken, Abandoned };
using SharedProgress = std::shared_ptr<std::atomic<DecodingProgress>>;

bool Take(std::atomic<DecodingProgress>& progress)
{
    DecodingProgress waiting = DecodingProgress::Waiting;
    return progress.compare_exchange_strong(waiting, DecodingProgress::Taken);
}

std::optional<Gl::Surface::Pixels> DecodeOnWorker(const std::string& encoded, std::atomic<DecodingProgress>& progress)
{
    std::optional<Gl::Surface::Pixels> pixels;
    if (!Take(progress))
        return pixels;
    if (std::optional<Bitmap> decoded = Bitmap::Decode(encoded))
        pixels.emplace(std::move(*decoded));
    if (IsWorkerThread()) // what the decoders keep for a thread lives until it ends, a worker's with the run
        Bitmap::ReleaseThreadState();
    return pixels;
}

} // namespace

struct Texture::DecodingAhead {
    SharedProgress progress = std::make_shared<std::atomic<DecodingProgress>>(DecodingProgress::Waiting);
    std::future<std::optional<Gl::Surface::Pixels>> pixels;

    ~DecodingAhead()
    {
        DecodingProgress waiting = DecodingProgress::Waiting;
        progress->compare_exchange_strong(waiting, DecodingProgress::Abandoned);
    }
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
    ahead->pixels = StartOnWorker([encoded = std::get<std::string>(source), progress = ahead->progress] {
        return DecodeOnWorker(encoded, *progress);
    });
    decodingAhead = std::move(ahead);
}

bool Texture::IsDecodedAhead() const
{
    using namespace std::chrono_literals;
    return decodingAhead && decodingAhead->pixels.wait_for(0s) == std::future_status::ready &&
           *decodingAhead->progress == DecodingProgress::Taken;
}

std::unique_ptr<Gl::Surface> Texture::MakeSurface() const
{
    const std::unique_ptr<DecodingAhead> ahead = std::exchange(decodingAhead, nullptr);
    if (!ahead || Take(*ahead->progress)) // no worker has come to it: decoded here, and the worker passes it by
        return std::make_unique<Gl::Surface>(ReadPixels());
    std::optional<Gl::Surface::Pixels> pixels = ahead->pixels.get();
    return std::make_unique<Gl::Surface>(pixels ? std::move(*pixels) : Gl::Surface::Pixels(BlankForDamage()));
}

void Texture::PrepareOnDevice() const
{
    if (HasFixedPixels())
        DeviceSurface().PrepareReductions();
}

Gl::Surface& Texture::DeviceSurface() const
{
    if (!surface)
        surface = MakeSurface();
    return *surface;
}

} // namespace Engine
