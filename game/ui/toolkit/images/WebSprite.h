#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace VQX {

// Sprites from the web, by their addresses. Each request drops those that it does not name. Downloads run on the hub.
class WebSprite {
public:
    using Callback = std::function<void(Asset<Sprite>)>;

    WebSprite() = default;
    explicit WebSprite(std::string url);
    explicit WebSprite(std::vector<std::string> urls);

    // The callback gets no sprite when the download fails.
    void LoadGetSprite(std::string url, Callback callback);
    bool IsLoadedSprite(const std::string& url) const { return spriteBankList->contains(url); }
    Asset<Sprite> GetSprite(const std::string& url) const;

    // Unloads the sprites, for all who show them.
    void Dispose();

private:
    using SpriteBank = std::map<std::string, Asset<Sprite>>;

    static void KeepOnly(SpriteBank& bank, const std::vector<std::string>& urls);
    static Task Load(std::shared_ptr<SpriteBank> bank, std::vector<std::string> urls);
    static Task LoadAndReport(std::shared_ptr<SpriteBank> bank, std::string url, Callback callback);

    // Shared with the downloads, which may outlive this.
    std::shared_ptr<SpriteBank> spriteBankList = std::make_shared<SpriteBank>();
};

} // namespace VQX
