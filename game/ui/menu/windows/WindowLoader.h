#pragma once

#include "game/ui/menu/windows/SysWindow.h"

#include <memory>

// Loading windows, for the runner and for the few screens that drive a window themselves.
namespace VQX::GameManager {

// One load, which can be awaited. It always ends: without a window when it failed.
class SysWindowLoadOperation {
public:
    bool IsDone() const { return isDone; }
    Ref<Menu::SysWindow> LoadedWindow() const { return loadedWindow; }
    void SetResult(Ref<Menu::SysWindow> window);

private:
    bool isDone = false;
    Ref<Menu::SysWindow> loadedWindow;
};

// The window comes hidden. Under a parent it has run its start-up, and a failure returns to the title. A negative
// order asks for the kind's default.
std::shared_ptr<SysWindowLoadOperation> LoadSysWindow(Menu::ESysWindowType type, Ref<SceneNode> parent = {},
                                                      int sortOrder = -1);

// For a window that was loaded without a parent.
TaskHandle UnloadSysWindow(Menu::ESysWindowType type, bool unloadsBundle);

// Has the window drawn by the UI camera, at that order or else at its kind's.
void PlaceSysWindow(Menu::SysWindow& window, Menu::ESysWindowType type, int sortOrder = -1);

} // namespace VQX::GameManager
