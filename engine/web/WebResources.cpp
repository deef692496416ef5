/*
 * Keeps one entry for each address that was asked for, and the entry outlives its fetch.
 * StyleSheet and Picture answer at once with what the entry holds, and Fetch makes the entry and
 * its request on the first ask. A result shows only after Collect has moved it from the finished
 * request into the entry, so Collect has to be called regularly. A request that is still set means
 * that the address is not settled yet.
 */
#include "engine/web/WebResources.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"
#include "engine/web/PageFetch.h"

#include <algorithm>

namespace Engine {

namespace {

// Bounds what a page can make the game fetch.
constexpr std::size_t MaxResources = 200;

} // namespace

WebResources::WebResources() = default;
WebResources::~WebResources() = default;

std::string WebResources::StyleSheet(const std::string& url)
{
    const Entry* entry = Fetch(url, false);
    return entry ? entry->text : "";
}

Asset<Texture> WebResources::Picture(const std::string& url)
{
    const Entry* entry = Fetch(url, true);
    return entry ? entry->picture : Asset<Texture>();
}

WebResources::Snapshot WebResources::TakeSnapshot() const
{
    Snapshot snapshot;
    for (const auto& [url, entry] : entries) {
        Known& known = snapshot[url];
        known.text = entry.text;
        if (entry.picture) {
            known.width = entry.picture->Width();
            known.height = entry.picture->Height();
        }
    }
    return snapshot;
}

WebResources::Arrivals WebResources::Collect()
{
    Arrivals arrivals;
    for (auto& [url, entry] : entries) {
        if (!entry.request || !entry.request->IsOver())
            continue;
        // Moving the request out leaves null in the entry, so the next Collect passes it by and
        // IsBusy stops counting it.
        const std::unique_ptr<PageFetch> request = std::move(entry.request);
        const std::string* body = request->SuccessBody();
        // A picture that failed or cannot be decoded stays empty and is not reported, unlike a
        // failed sheet.
        if (!entry.isPicture) {
            entry.text = body ? Strings::ToValidUtf8(Strings::WithoutByteOrderMark(*body)) : "";
            arrivals.styleSheets = true;
        } else if (std::optional<Bitmap> bitmap = body ? Bitmap::Decode(*body) : std::nullopt) {
            entry.picture = Texture::FromPixels(std::move(*bitmap));
            arrivals.pictures = true;
        }
    }
    return arrivals;
}

bool WebResources::IsBusy() const
{
    return std::ranges::any_of(entries, [](const auto& entry) { return entry.second.request != nullptr; });
}

bool WebResources::IsFetchingStyleSheets() const
{
    return std::ranges::any_of(
        entries, [](const auto& entry) { return entry.second.request != nullptr && !entry.second.isPicture; });
}

const WebResources::Entry* WebResources::Fetch(const std::string& url, bool isPicture)
{
    // A failed address is found here too, so it is not fetched again.
    if (const auto found = entries.find(url); found != entries.end())
        return &found->second;
    // With 200 entries a new address gets null and leaves no entry, while the known ones still
    // answer.
    if (entries.size() >= MaxResources || !Url::IsWebAddress(url))
        return nullptr;
    Entry& entry = entries[url];
    entry.isPicture = isPicture;
    entry.request = std::make_unique<PageFetch>(url);
    return &entry;
}

} // namespace Engine
