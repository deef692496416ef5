#pragma once

#include "game/menus/members/StrengtheningHost.h"

namespace VQX::Menu {

// The strengthening hub: the card list in selection mode, from which a unit opens its growth board and a support
// card its reinforcement. It keeps the target and the chosen materials across its sub-screens.
class MenuStrengtheningCtrl : public StrengtheningHost {
public:
    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
};

} // namespace VQX::Menu
