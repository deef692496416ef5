#pragma once

#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/driver/Driver.h"

// Steps that reach the menus without the title.
namespace Journey {

// The menu type of that name, such as "Home". Throws Failure for an unknown one.
VQX::MenuDefine::EMenuType MenuTypeOf(const std::string& name);

// Starts the game and loads what a login loads, but enters no root. Without a player file, the sample player is used.
void LogIn(Driver& driver);

// Enters the menus there, after a login if there has been none; within the menus, changes the screen. Waits until the
// screen has opened, or has asked for the title, as those that this edition cuts do.
void OpenMenu(Driver& driver, VQX::MenuDefine::EMenuType type, VQX::SceneArgs arguments = {});

// Until that screen is the current one and the menu root takes requests.
void WaitForMenu(Driver& driver, VQX::MenuDefine::EMenuType type);

// Puts a row in front of the menu table, also for a built-in scene such as those of tests/content. Needs a login.
void ListMenu(Driver& driver, VQX::Menu::MenuSceneInfo row);

// Enters the menus on an empty screen, which stands in for the home screen.
void OpenBlankMenu(Driver& driver);

} // namespace Journey
