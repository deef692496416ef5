#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class PageFetch;
class Texture;

// The style sheets and pictures of one page. Asking for one that has not arrived starts fetching it.
class WebResources {
public:
    struct Arrivals {
        // Failed ones too: a page that waits for its sheets before it shows goes on without them.
        bool styleSheets = false;
        bool pictures = false;
    };

    // What a layout may know of them away from the game's thread: copies, with no picture or request in them.
    struct Known {
        std::string text;
        int width = 0;
        int height = 0;
    };
    using Snapshot = std::map<std::string, Known>;

    WebResources();
    ~WebResources();

    // Empty while it is on its way, and when it failed.
    std::string StyleSheet(const std::string& url);
    Asset<Texture> Picture(const std::string& url);

    // All that it has, is fetching or gave up on.
    Snapshot TakeSnapshot() const;

    // Takes in what has finished since the last call.
    Arrivals Collect();
    bool IsBusy() const;
    bool IsFetchingStyleSheets() const;

private:
    struct Entry {
        bool isPicture = false;
        std::unique_ptr<PageFetch> request;
        std::string text;
        Asset<Texture> picture;
    };

    const Entry* Fetch(const std::string& url, bool isPicture);

    std::map<std::string, Entry> entries;
};

} // namespace Engine
