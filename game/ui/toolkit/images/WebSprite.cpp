/*
 * Downloads textures, makes sprites of them and keeps these in a map by address. A request first
 * unloads the sprites it does not name, then fetches the missing ones one after another. Each task
 * holds the map itself and not the object.
 */
#include "game/ui/toolkit/images/WebSprite.h"

#include "engine/graphics/Sprite.h"
#include "game/core/run/Hosting.h"
#include "game/resources/cache/WWWCache.h"
#include "game/ui/toolkit/Callback.h"

#include <algorithm>

namespace VQX {

WebSprite::WebSprite(std::string url) : WebSprite(std::vector{std::move(url)}) {}

WebSprite::WebSprite(std::vector<std::string> urls)
{
    GameManager::StartTask(Load(spriteBankList, std::move(urls)));
}

void WebSprite::LoadGetSprite(std::string url, Callback callback)
{
    GameManager::StartTask(LoadAndReport(spriteBankList, std::move(url), std::move(callback)));
}

Asset<Sprite> WebSprite::GetSprite(const std::string& url) const
{
    return IsLoadedSprite(url) ? spriteBankList->at(url) : nullptr;
}

void WebSprite::Dispose()
{
    KeepOnly(*spriteBankList, {});
}

void WebSprite::KeepOnly(SpriteBank& bank, const std::vector<std::string>& urls)
{
    for (const auto& [url, sprite] : bank) {
        if (sprite && std::ranges::count(urls, url) == 0)
            sprite->Unload();
    }
    // The sweep goes by empty references, so it depends on Unload leaving the map's reference
    // empty. Entries whose sprite was unloaded elsewhere go as well, and can then be downloaded
    // again.
    std::erase_if(bank, [](const auto& entry) { return !entry.second; });
}

Task WebSprite::Load(std::shared_ptr<SpriteBank> bank, std::vector<std::string> urls)
{
    KeepOnly(*bank, urls);
    for (const std::string& url : urls) {
        if (url.empty() || bank->contains(url))
            continue;
        Cache::WWWCache cache;
        co_await cache.SendRequest(url);
        if (cache.GetTexture())
            bank->emplace(url, Sprite::Create(cache.GetTexture()));
    }
}

Task WebSprite::LoadAndReport(std::shared_ptr<SpriteBank> bank, std::string url, Callback callback)
{
    co_await Load(bank, {url});
    // Asks the map and not the download, since the sprite may have been there already.
    CallIfSet(callback, bank->contains(url) ? bank->at(url) : nullptr);
}

} // namespace VQX
