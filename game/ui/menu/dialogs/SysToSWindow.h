#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Asks the player to accept the terms of service. Showing them is the caller's business.
class SysToSWindow : public SysCmnDialogWindow {
public:
    enum class TAP_BUTTON_TYPE { ChackToS, Agree, Disagree };
    using EndCallback = std::function<void(TAP_BUTTON_TYPE)>;

    struct Settings {
        std::string title;
        std::string mainText;
        EndCallback endCallback; // called once the window has closed
    };

    void Set(Settings settings);
    void DialogOpen() { Open(); }

protected:
    void OnCreate() override;

private:
    void OnPush(TAP_BUTTON_TYPE button);

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnTosWindow(Menu::SysToSWindow::Settings settings);

} // namespace VQX::GameManager
