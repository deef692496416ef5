/*
 * Brings a bundle from memory, the cache, the web or a file to an opened state, one step a frame.
 * Each step looks at what the request holds: bytes in memory come first, then a running download,
 * then the cache, and last the address itself. Open and Fail record the outcome and complete the
 * request, as a hit in the cache does, and completion stops the stepping.
 */
#include "engine/assets/BundleRequest.h"

#include "engine/assets/Markup.h"
#include "engine/base/Files.h"
#include "engine/base/Gzip.h"
#include "engine/base/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

constexpr std::string_view FileScheme = "file://";

} // namespace

BundleRequest::BundleRequest() = default;
BundleRequest::~BundleRequest() = default;

std::shared_ptr<BundleRequest> BundleRequest::Fetch(std::string url)
{
    auto request = std::make_shared<BundleRequest>();
    request->url = std::move(url);
    StepNextFrame(request);
    return request;
}

std::shared_ptr<BundleRequest> BundleRequest::Fetch(std::string url, CachedBundle version, std::uint32_t crc)
{
    std::shared_ptr<BundleRequest> request = Fetch(std::move(url));
    // The step posted by the plain Fetch runs in a later frame, so it already sees what is filled
    // in here. FromMemory relies on the same.
    request->version = std::move(version);
    request->crc = crc;
    return request;
}

std::shared_ptr<BundleRequest> BundleRequest::FromMemory(std::string bytes)
{
    std::shared_ptr<BundleRequest> request = Fetch("(memory)");
    request->memory = std::move(bytes);
    return request;
}

float BundleRequest::Progress() const
{
    if (IsDone())
        return 1;
    // The whole size is not known, so this only nears 1: it is a half at a typical size.
    constexpr float TypicalSize = 1 << 20;
    // One MiB received gives 0.5, three give 0.75.
    const float received = download ? static_cast<float>(download->Body().size()) : 0;
    return received / (received + TypicalSize);
}

void BundleRequest::StepNextFrame(std::weak_ptr<BundleRequest> request)
{
    Frame::Post([request] {
        // The posted step holds only a weak pointer, so it does not keep an abandoned request
        // alive; the locked one keeps it alive while it steps.
        const std::shared_ptr<BundleRequest> wanted = request.lock();
        if (!wanted)
            return;
        wanted->Step();
        if (!wanted->IsDone())
            StepNextFrame(request);
    });
}

void BundleRequest::Step()
{
    if (memory) {
        Open(std::move(*memory));
    } else if (download) {
        // A download that is neither successful nor done leaves this step without effect, and the
        // next frame asks again.
        if (download->IsSuccess())
            Open(download->Body());
        else if (download->IsDone())
            Fail(download->Error().empty() ? fmt::format("HTTP status {}", download->StatusCode()) : download->Error());
    } else if (OpenFromCache()) {
        Complete();
    } else if (Url::IsWebAddress(url)) {
        download = std::make_unique<WebRequest>(WebRequest::Message{.url = url});
    } else if (std::optional<std::string> bytes =
                   Files::Read(url.substr(url.starts_with(FileScheme) ? FileScheme.size() : 0))) {
        Open(std::move(*bytes));
    } else {
        Fail("cannot be read");
    }
}

// A cached file that has gone bad is dropped and fetched again.
bool BundleRequest::OpenFromCache()
{
    std::optional<std::string> bytes = version ? BundleCache::Read(*version) : std::nullopt;
    if (!bytes)
        return false;
    try {
        if (crc == 0 || Gzip::Crc32(*bytes) == crc)
            bundle = Bundle::Open(std::move(*bytes), url);
    } catch (const ContentError& damage) {
        Log::Warning("In the cache: {}", damage.what());
    }
    // Reached with no bundle after a wrong CRC as well as after damage. Step then goes on to the
    // address within the same call.
    if (!bundle)
        BundleCache::Remove(*version);
    return bundle != nullptr;
}

void BundleRequest::Open(std::string bytes)
{
    // With a crc of 0, `actual` is 0 too, so the comparison passes without computing anything.
    if (const std::uint32_t actual = crc != 0 ? Gzip::Crc32(bytes) : 0; actual != crc)
        return Fail(fmt::format("CRC mismatch: {:08x} where {:08x} is expected", actual, crc));
    try {
        bundle = Bundle::Open(bytes, url);
        // Stored only once it has opened, so bytes that fail to open do not enter the cache.
        if (version)
            BundleCache::Store(*version, bytes);
    } catch (const ContentError& damage) {
        error = damage.what();
    }
    download.reset();
    Complete();
}

void BundleRequest::Fail(std::string reason)
{
    error = fmt::format("{}: {}", url, reason);
    // `reason` is a string of its own, so it outlives the download whose error it may have been
    // copied from.
    download.reset();
    Complete();
}

} // namespace Engine
