#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// A first-league sub-screen that any lifted finger sends back to the league's top.
class PvEMenuOther : public MenuScene {
protected:
    void OnUpdate() override;
};

} // namespace VQX::Menu
