#pragma once

#include "game/ui/menu/MenuScene.h"
#include "game/ui/scenes/SceneLoading.h"

// What the hub does with each overlay's scene once it has loaded.
namespace VQX::GameManager {

// Has the UI camera draw the screen at that place in the order.
void PlaceOverlay(Menu::MenuScene& screen, int sortOrder);

// The screen on a root object of an open scene, placed. Several overlays name their canvas alike.
template <class Screen>
Ref<Screen> TakeOverlay(std::string_view sceneName, std::string_view canvasName, int sortOrder)
{
    const Ref<Screen> screen = FindRootObject(sceneName, canvasName)->GetOrAddComponent<Screen>();
    PlaceOverlay(*screen, sortOrder);
    return screen;
}

} // namespace VQX::GameManager
