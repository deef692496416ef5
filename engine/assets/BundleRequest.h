#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"

namespace Engine {

class WebRequest;

// Fetches and opens a bundle. One from a file, the cache or memory ends in the next frame's I/O phase. Letting go of a
// request abandons it.
class BundleRequest : public Operation {
public:
    // `url` is an http or https address, a "file://" address or an absolute path.
    static std::shared_ptr<BundleRequest> Fetch(std::string url);
    // Takes the version from the cache, or else fetches it and stores it there. A `crc` of 0 is not checked.
    static std::shared_ptr<BundleRequest> Fetch(std::string url, CachedBundle version, std::uint32_t crc);
    static std::shared_ptr<BundleRequest> FromMemory(std::string bytes);

    BundleRequest();
    ~BundleRequest() override;

    // Once the request is done, it has either an error or a bundle.
    const std::string& Error() const { return error; }
    const std::shared_ptr<Bundle>& GetBundle() const { return bundle; }
    // From 0 to 1. It grows with every byte received.
    float Progress() const;

private:
    static void StepNextFrame(std::weak_ptr<BundleRequest> request);

    void Step();
    bool OpenFromCache();
    void Open(std::string bytes);
    void Fail(std::string reason);

    std::string url;
    std::optional<CachedBundle> version;
    std::uint32_t crc = 0;
    std::optional<std::string> memory;
    std::unique_ptr<WebRequest> download;
    std::string error;
    std::shared_ptr<Bundle> bundle;
};

} // namespace Engine
