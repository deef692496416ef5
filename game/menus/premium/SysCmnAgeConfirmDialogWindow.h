#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// What the payment service knows of the player's age: the birth month, the age band and this month's spending.
class SysCmnAgeConfirmDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void()>;

    struct Settings {
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void OnClose();

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAgeConfirmWindow(Menu::SysCmnAgeConfirmDialogWindow::Settings settings);

} // namespace VQX::GameManager
