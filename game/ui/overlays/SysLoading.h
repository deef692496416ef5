#pragma once

#include "game/ui/menu/MenuScene.h"

namespace VQX::Menu {

// Shown while scenes load, and while the server is awaited. All that they do is in their scenes.
class SysLoading : public MenuScene {};
class SysContacttLoading : public MenuScene {};

} // namespace VQX::Menu
