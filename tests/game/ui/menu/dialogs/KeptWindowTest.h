/*
 * Gives window tests a blank menu and helpers that load a window, picture it after a pause and
 * close it by a button. Load only hands the window over: the test opens it itself.
 */
#pragma once

#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {

// For windows that a screen loads once and drives itself.
class KeptWindowTest : public MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    template <class Window>
    Ref<Window> Load(Menu::ESysWindowType type)
    {
        const auto load = GameManager::LoadSysWindow(type, &Root());
        WaitUntil("the window", [&] { return load->IsDone(); });
        return load->LoadedWindow().As<Window>();
    }

    void Picture(const std::string& name)
    {
        Sleep(1);
        Shot(name);
    }

    void Dismiss(Ref<Menu::SysWindow> window, std::string_view button)
    {
        Tap(button);
        // Ended here, the same window can be opened again at once.
        WaitUntil("the window's end", [&] { return window->IsEnd(); });
    }
};

} // namespace VQX::Testing
