#pragma once

#include "game/ui/menu/MenuHierarchyCtrl.h"

namespace VQX::Menu {

// Sword reinforcement: the sword list, and the screen that reinforces the sword chosen there.
class MenuOkatanaStrengthenCtrl : public MenuHierarchyCtrl {
public:
    enum class EOkatanaMenuHierarchy { None = -1, List, ReinforcementSelect, ReinforcementResult };

    static constexpr const char* SCENE_BUNDLE = "menu/okatana/scene-ui-okatana";

    Task StartUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
};

} // namespace VQX::Menu
