#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// The list of the legal pages, the credits and the support inquiry.
class MenuOther : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

private:
    void BindEntries();
};

} // namespace VQX::Menu
