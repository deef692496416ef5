#pragma once

#include "game/ui/menu/MenuHostScene.h"

namespace VQX::Menu {

class MenuKigaeMain;

// The dress-up screen's host: it loads the screen "KigaeMain" with its stage as its child, with its own arguments.
class MenuKigaeCtrl : public MenuHostScene<MenuKigaeMain> {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
};

} // namespace VQX::Menu
