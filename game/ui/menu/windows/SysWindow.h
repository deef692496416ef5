#pragma once

#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/windows/WindowTable.h"

namespace VQX::Menu {

// The base of all system windows. The runner shows one until it says that it has ended.
class SysWindow : public MenuScene {
public:
    using ESysWindowType = Menu::ESysWindowType;

    // A window that a screen loads as its child takes touches while the root keeps that screen deaf.
    SysWindow() { SetIsWindowOverScreen(true); }

    // A window clears this when it opens, since a cached one still carries it from its last run.
    void SetEnd(bool hasEnded) { isEnd = hasEnded; }
    bool IsEnd() const { return isEnd; }

private:
    bool isEnd = false;
};

} // namespace VQX::Menu
