/*
 * Declares a notice whose settings hold just a text and a callback; with one button there is
 * nothing to choose, so the callback takes no result.
 */
#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// A longer notice with a close button.
class SysCmnInformationDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        std::string informationText;
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void OnPush();

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnInformationWindow(Menu::SysCmnInformationDialogWindow::Settings settings);

} // namespace VQX::GameManager
