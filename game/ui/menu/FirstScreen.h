#pragma once

#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

// Where the menus open, and the way back from there.
struct FirstScreen {
    MenuDefine::EMenuType menuType = MenuDefine::EMenuType::Home;
    SceneArgs startUpArg;
    std::vector<MenuDefine::EMenuType> history; // the oldest first
};

// After a quest, the list from which it was started. Otherwise the given menu, or for None the home screen.
FirstScreen ChooseFirstScreen(MenuDefine::EMenuType startMenuType);

// The screen that the menus last left for a quest or a story, as `Set_PreviousScene` recorded it.
const std::string& PreviousScene();

// For developers: the next start of the menus opens there, with those start arguments, whatever it is asked for.
void OverrideFirstScreen(MenuDefine::EMenuType menuType, SceneArgs startUpArg = {});

} // namespace VQX::Menu
