#include "game/ui/menu/ScreenPrefetch.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Context.h"
#include "game/core/run/Hosting.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/ResourceSet.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTable.h"
#include "game/ui/toolkit/UIDefine.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace VQX::Menu {
namespace {

using BundleLoad = AssetBundleManager::BundleLoad;
using AssetLoad = AssetBundleManager::AssetLoad;

struct Prefetch {
    std::vector<BundleLoad> bundles;
    std::vector<Asset<Resource>> assets;
    TaskHandle loading;
};

PerRun<Prefetch> prefetch;

// Set as the library loads and never changed after: no state of a run.
std::map<MenuDefine::EMenuType, ScreenAssetsSource>& ScreenAssetsSources()
{
    static std::map<MenuDefine::EMenuType, ScreenAssetsSource> sources;
    return sources;
}

// One hold for each bundle, however many of its assets are asked for.
BundleLoad Hold(const std::string& bundleName)
{
    const auto held = std::ranges::find(prefetch->bundles, bundleName, &AssetBundleLoadOperation::AssetBundleName);
    if (held != prefetch->bundles.end())
        return *held;
    BundleLoad bundle = AssetBundleManager::LoadAssetBundle(bundleName);
    if (bundle)
        prefetch->bundles.push_back(bundle);
    return bundle;
}

// Starts every load at once; their bundles load side by side.
std::vector<AssetLoad> StartLoads(const std::vector<PrefetchedAsset>& wanted)
{
    std::vector<AssetLoad> loads;
    for (const PrefetchedAsset& item : wanted) {
        const BundleLoad bundle = Hold(item.bundleName);
        if (bundle && !item.assetName.empty())
            loads.push_back(AssetBundleManager::LoadAssetAsync(bundle, item.assetName, item.type, item.extension));
    }
    return loads;
}

// The pictures that a prefetched asset draws with.
std::vector<Asset<Texture>> PicturesOf(const Asset<Resource>& asset)
{
    if (const Asset<Texture> texture = asset.As<Texture>())
        return {texture};
    if (const Asset<Sprite> sprite = asset.As<Sprite>(); sprite && sprite->GetTexture())
        return {sprite->GetTexture()};
    if (const Asset<ResourceImage> image = asset.As<ResourceImage>())
        return image->Pictures();
    return {};
}

// A prefetched picture is one that the screen shows as it opens, so it starts decoding at once, while the fade before
// the screen plays, where it would decode at the screen's first frame.
void DecodeAhead(const Asset<Resource>& asset)
{
    for (const Asset<Texture>& picture : PicturesOf(asset))
        picture->DecodeAhead();
}

// What the uploads may add to a frame of the fade, whose frames have a thirtieth of a second and use a few
// milliseconds of it: a large picture takes about 3 ms on a software device, a small one a tenth of that.
constexpr auto UploadTimePerFrame = std::chrono::milliseconds(6);

// Gives the device those of the pictures that have been decoded, until the frame's share of time is used.
void UploadDecoded(std::vector<Asset<Texture>>& waiting)
{
    const auto end = std::chrono::steady_clock::now() + UploadTimePerFrame;
    for (const Asset<Texture>& picture : waiting) {
        if (std::chrono::steady_clock::now() >= end)
            return;
        if (picture->IsDecodedAhead())
            picture->DeviceSurface();
    }
}

// The pictures decoded ahead go to the device as their decoding ends, in the fade's frames, which have time to spare,
// and in those that load under its colour: given all at once at the screen's first frame, they made it the longest
// of the way in, and the fade in's first step jumped by as much. One that the screen draws first, or that is let go,
// is passed by. The pictures are the same, whenever they go.
Task UploadAsDecoded()
{
    if (!Gl::HasContext())
        co_return;
    std::vector<Asset<Texture>> waiting;
    for (const Asset<Resource>& asset : prefetch->assets)
        std::ranges::copy(PicturesOf(asset), std::back_inserter(waiting));
    const auto isPassedBy = [](const Asset<Texture>& picture) { return !picture->IsDecodingAhead(); };
    for (std::erase_if(waiting, isPassedBy); !waiting.empty(); std::erase_if(waiting, isPassedBy)) {
        UploadDecoded(waiting);
        co_await NextFrame();
    }
}

// The scene with pictures that the menu root loads of its own beside the screen's.
constexpr std::string_view StatusBarScene = "statusBar";

// The status bar's and the screen's scenes load only once the fade is over, and their pictures were then decoded one by
// one on the drawing thread as they were first drawn, under the wait plate: those that a scene names directly decode
// while the fade plays.
void DecodePicturesOfScene(std::string_view sceneName)
{
    for (std::shared_ptr<Resource>& picture :
         SceneLoader::LoadUsed(sceneName, AssetKinds::Picture, AssetType::Of<Texture>())) {
        const Asset<Resource> asset(std::move(picture));
        DecodeAhead(asset);
        prefetch->assets.push_back(asset);
    }
}

Task KeepLoaded(std::vector<AssetLoad> loads)
{
    for (const AssetLoad& load : loads) {
        co_await load;
        if (const Asset<Resource> asset = load->GetAsset()) {
            DecodeAhead(asset);
            prefetch->assets.push_back(asset);
        }
    }
}

// The scene's bundle, and the background with its picture, as the menu root will load them.
std::vector<PrefetchedAsset> RowAssets(const MenuSceneInfo& row)
{
    std::vector<PrefetchedAsset> assets;
    if (!row.bundleName.empty())
        assets.push_back({.bundleName = row.bundleName});
    if (const std::string background = BackgroundOf(row); !background.empty()) {
        assets.push_back({.bundleName = UIDefine::GetCommonBGBundleName(background),
                          .assetName = background,
                          .type = AssetType::Of<Sprite>()});
    }
    return assets;
}

// The screen's row is in the table of the common bundle, so its loads can only start once that has come.
Task Load(MenuDefine::EMenuType menuType, std::vector<PrefetchedAsset> screenAssets)
{
    DecodePicturesOfScene(StatusBarScene);
    std::vector<AssetLoad> common = StartLoads({{.bundleName = MenuDefine::CMN_RESOURCE_BUNDLE,
                                                 .assetName = MenuDefine::CMN_RESOURCE_NAME,
                                                 .type = AssetType::Of<ResourceSet>()},
                                                {.bundleName = MenuDefine::CMN_RESOURCE_BUNDLE,
                                                 .assetName = MenuDefine::CMN_MENU_TABLE_NAME,
                                                 .type = AssetType::Of<MenuSceneRootTableAsset>()}});
    std::vector<AssetLoad> screen = StartLoads(screenAssets);
    co_await KeepLoaded(std::move(common));

    const auto table = std::ranges::find_if(prefetch->assets, [](const Asset<Resource>& asset) {
        return static_cast<bool>(asset.As<MenuSceneRootTableAsset>());
    });
    std::string sceneName;
    BundleLoad sceneBundle;
    if (table != prefetch->assets.end()) {
        if (const MenuSceneInfo* row = table->As<MenuSceneRootTableAsset>()->Find(menuType)) {
            std::ranges::move(StartLoads(RowAssets(*row)), std::back_inserter(screen));
            sceneName = row->sceneName;
            sceneBundle = row->bundleName.empty() ? nullptr : Hold(row->bundleName);
        }
    }
    co_await KeepLoaded(std::move(screen));
    if (sceneBundle)
        co_await sceneBundle;
    if (!sceneName.empty())
        DecodePicturesOfScene(sceneName);
    co_await UploadAsDecoded();
}

} // namespace

void InstallScreenAssets(MenuDefine::EMenuType menuType, ScreenAssetsSource source)
{
    ScreenAssetsSources()[menuType] = source;
}

void PrefetchScreen(MenuDefine::EMenuType menuType)
{
    EndPrefetch();
    const auto source = ScreenAssetsSources().find(menuType);
    std::vector<PrefetchedAsset> screenAssets =
        source != ScreenAssetsSources().end() ? source->second() : std::vector<PrefetchedAsset>{};
    prefetch->loading = GameManager::StartTask(Load(menuType, std::move(screenAssets)));
}

void EndPrefetch()
{
    Prefetch ended = std::exchange(*prefetch, {});
    ended.loading.Stop();
    ended.assets.clear();
    for (const BundleLoad& bundle : ended.bundles)
        AssetBundleManager::UnloadAssetBundle(bundle);
}

} // namespace VQX::Menu
