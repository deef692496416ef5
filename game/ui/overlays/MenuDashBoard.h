#pragma once

#include "game/ui/menu/MenuScene.h"

namespace Engine {
class Animator;
}

namespace VQX::Menu {

// The strip that would announce a mission's progress over any screen. In this edition no screen gives it anything.
class MenuDashBoard : public MenuScene {
public:
    Task StartUp(SceneArgs inArg) override;

    bool IsRun() const { return isRun; }
    void SetIsRun(bool runs) { isRun = runs; }

protected:
    void OnCreate() override;

private:
    Ref<Animator> main_Animator;
    bool isRun = true;
};

} // namespace VQX::Menu
