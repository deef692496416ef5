#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

class MenuTowerMain;

// The tower's host: the menu root loads it, and it loads the tower screen "TowerMain" as its child, with its own
// start arguments.
class MenuTowerCtrl : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Ref<MenuTowerMain> NowMenuScene() const { return nowMenuScene; }
    // The tower screen's way back to the title goes through the menu root.
    void RequestReturnTitle();

private:
    Ref<MenuTowerMain> nowMenuScene;
};

} // namespace VQX::Menu
