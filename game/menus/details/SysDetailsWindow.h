#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <functional>

namespace VQX::Menu {

// The base of the windows that show one thing of the game over the current screen.
class SysDetailsWindow : public SysWindow {
public:
    using EndCallback = std::function<void()>;
};

} // namespace VQX::Menu
