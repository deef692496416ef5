#pragma once

#include "game/menus/information/InformationDialogs.h"

namespace VQX::Menu {

// The copyright notices, which are part of its scene.
class SysCopyrightAndroid_Dialog : public SysPageDialog {};

} // namespace VQX::Menu

namespace VQX::GameManager {

// Calls the end callback once the page has been closed and unloaded.
TaskHandle CreateSys_CopyrightAndroid_Dialog(Menu::InformationSettings settings = {});

} // namespace VQX::GameManager
