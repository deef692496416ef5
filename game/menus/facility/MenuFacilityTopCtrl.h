#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// The way to the five facilities: the forge, the amulets, the formations, the exchange and selling.
class MenuFacilityTopCtrl : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
};

} // namespace VQX::Menu
