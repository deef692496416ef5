#pragma once

#include "game/ui/menu/MenuScene.h"
#include "game/ui/overlays/LetterBox.h"

#include <array>

namespace VQX::Menu {

// The bars that cover what lies outside the reference screen.
class SysLetterBox : public MenuScene {
public:
    using ELetterBoxDir = Menu::ELetterBoxDir;

    void SetActiveDir(ELetterBoxDir dir, bool active);

protected:
    void OnCreate() override;

private:
    std::array<Ref<GameObject>, static_cast<int>(ELetterBoxDir::Num)> letterBox_GOList;
};

} // namespace VQX::Menu
