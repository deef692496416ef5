#include "game/resources/cache/WWWCache.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "game/core/define/Paths.h"

namespace VQX::Cache {
namespace {

// Decodes all of it, since a file that was cut short may still have an intact header.
Asset<Texture> DecodePicture(std::string_view bytes)
{
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

} // namespace

std::string WWWCache::CacheDirectory()
{
    return GameDefine::TemporaryCachePath() + "/WWWCaches";
}

void WWWCache::ClearCache()
{
    Files::Remove(CacheDirectory());
}

Task WWWCache::SendRequest(std::string url)
{
    texture = nullptr;
    error.clear();
    if (!Url::IsWebAddress(url)) {
        error = "Not a web address";
        co_return;
    }

    // A short hash would let two addresses share one file, and show one's picture for the other.
    const std::string cachePath = fmt::format("{}/{}", CacheDirectory(), Strings::ToHex(Crypto::Sha256(url)));
    if (Files::Exists(cachePath))
        texture = DecodePicture(Files::Read(cachePath).value_or(""));
    if (!texture)
        co_await Download(url, cachePath);
}

Task WWWCache::Download(std::string url, std::string cachePath)
{
    const WebRequest request({.url = url});
    co_await request;
    if (!request.IsSuccess()) {
        error = request.Error().empty() ? fmt::format("HTTP status {}", request.StatusCode()) : request.Error();
        co_return;
    }
    texture = DecodePicture(request.Body());
    if (!texture)
        error = "The reply is no picture";
    else if (!Files::Write(cachePath, request.Body()))
        Log::Warning("{} could not be cached", url);
}

} // namespace VQX::Cache
