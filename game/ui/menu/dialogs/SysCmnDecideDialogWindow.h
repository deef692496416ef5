#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// A message with one button.
class SysCmnDecideDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        std::string title; // without one, the frame has no title bar
        std::string text;
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void OnPush();

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDecideWindow(Menu::SysCmnDecideDialogWindow::Settings settings);

} // namespace VQX::GameManager
