#pragma once

#include "engine/base/Outcome.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// A question with a left and a right button.
class SysCmnSelectDialogWindow : public SysCmnDialogWindow {
public:
    using PUSH_BUTTON = Menu::PUSH_BUTTON;
    using AutoButton = Menu::AutoButton;

    struct Result {
        PUSH_BUTTON pushButton = PUSH_BUTTON::LEFT;
        std::string label;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::string title; // without one, the frame has no title bar
        std::string text;
        std::string leftButtonText = NoText();
        std::string leftButtonLabel;
        std::string rightButtonText = YesText();
        std::string rightButtonLabel;
        EndCallback endCallback;
        AutoButton autobutton = AutoButton::None;
    };

    void Set(Settings newSettings);

private:
    void OnPush(PUSH_BUTTON button);

    Settings settings;
};

// Whether the player pressed the right button. A dialog that ended unanswered counts as a refusal.
bool IsYes(const Outcome<SysCmnSelectDialogWindow::Result>& answer);

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSelectWindow(Menu::SysCmnSelectDialogWindow::Settings settings);

// Asks the player for a review, and opens the store's page if they agree.
Task CreateAppReview();

} // namespace VQX::GameManager
