#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// A screen that shows a web page in a frame. Its start arguments are the address and the title; either may be missing.
class MenuWebView : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
};

} // namespace VQX::Menu
