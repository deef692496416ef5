#pragma once

#include "game/ui/menu/MenuHostScene.h"

namespace VQX::Menu {

class MenuTowerMain;

// The tower's host: the menu root loads it, and it loads the tower screen "TowerMain" as its child, with its own
// start arguments.
class MenuTowerCtrl : public MenuHostScene<MenuTowerMain> {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // The tower screen's way back to the title goes through the menu root.
    void RequestReturnTitle();

private:
    void PrepareHosted(const Ref<MenuTowerMain>& screen) override;
};

} // namespace VQX::Menu
