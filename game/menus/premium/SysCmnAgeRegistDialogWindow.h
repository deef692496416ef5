#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Asks for the player's year and month of birth, which the payment service limits purchases by.
class SysCmnAgeRegistDialogWindow : public SysCmnDialogWindow {
public:
    static constexpr int FirstYear = 1900;
    static constexpr int ShownFirst = 2000;

    struct Result {
        bool isCancel = true;
        int year = 0;
        int month = 0;
    };
    using EndCallback = std::function<void(Result)>;

    struct Settings {
        int year = ShownFirst;
        int month = 1;
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void Step(int months);
    void Show();
    void OnPush(PUSH_BUTTON button);

    int year = ShownFirst;
    int month = 1;
    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateAgeRegistWindow(Menu::SysCmnAgeRegistDialogWindow::Settings settings);

} // namespace VQX::GameManager
