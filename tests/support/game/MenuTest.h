#pragma once

#include "tests/driver/Menus.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

// A test of screens and windows, with the sample player; see docs/screens.md.
class MenuTest : public GameTest {
protected:
    using EMenuType = MenuDefine::EMenuType;

    void LogIn() { Journey::LogIn(*this); }
    void OpenMenu(EMenuType type, SceneArgs arguments = {}) { Journey::OpenMenu(*this, type, std::move(arguments)); }
    void OpenBlankMenu() { Journey::OpenBlankMenu(*this); }
    void WaitForMenu(EMenuType type) { Journey::WaitForMenu(*this, type); }
    static Menu::MenuSceneCtrl& Root() { return *Menu::MenuSceneCtrl::Instance(); }

    // Takes a picture of the window once it stands still, if one is named; taps its button; waits for the run's end.
    void Answer(const TaskHandle& run, std::string_view button, const std::string& picture = {});
    void WaitForEnd(const TaskHandle& run);
};

} // namespace VQX::Testing
