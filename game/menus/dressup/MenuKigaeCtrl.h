#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

class MenuKigaeMain;

// The dress-up screen's host: it loads the screen "KigaeMain" with its stage as its child, with its own arguments.
class MenuKigaeCtrl : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    Ref<MenuKigaeMain> NowMenuScene() const { return nowMenuScene; }

protected:
    void OnCreate() override;

private:
    Ref<MenuKigaeMain> nowMenuScene;
};

} // namespace VQX::Menu
