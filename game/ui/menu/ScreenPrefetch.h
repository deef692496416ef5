#pragma once

#include "engine/assets/AssetRequest.h"
#include "game/core/define/MenuType.h"

#include <string>
#include <vector>

namespace VQX::Menu {

// An asset that a screen loads from its bundle as it starts; without a name, the bundle alone.
struct PrefetchedAsset {
    std::string bundleName;
    std::string assetName;
    AssetType type;
    std::string extension;
};

// What a screen loads from its bundles as it starts. The screens lie above this floor, so each names its own, and the
// names are installed once, as the library loads.
using ScreenAssetsSource = std::vector<PrefetchedAsset> (*)();
void InstallScreenAssets(MenuDefine::EMenuType menuType, ScreenAssetsSource source);

// Loads what the menu root and its first screen will ask for as they start, while the title still fades away after
// the login: the menus' common bundle and their table, the screen's scene bundle, its background, and the screen's own
// assets; the pictures that the screen's scene and the menu root's own scenes name start decoding then. Each is held
// until the menu root has opened the screen, which by then holds its own, so that the root's and the screen's loads
// find them ready, where one after another they kept the player before a dark screen for a second. Nothing is asked of
// the player here: a prefetch that fails only leaves that load to the screen. A screen with no installed assets has its
// common parts prefetched alone.
void PrefetchScreen(MenuDefine::EMenuType menuType);

// Lets the prefetched bundles and assets go, and stops the loads still running. Nothing happens without a prefetch.
void EndPrefetch();

} // namespace VQX::Menu
