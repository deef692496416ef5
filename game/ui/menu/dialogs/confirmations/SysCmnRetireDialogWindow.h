#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Asks whether to give up a battle, and shows the drops so far. A screen loads it with LoadSysWindow.
class SysCmnRetireDialogWindow : public SysCmnDialogWindow {
public:
    using PUSH_BUTTON = Menu::PUSH_BUTTON;
    using EndCallback = std::function<void(PUSH_BUTTON)>;

    struct Settings {
        std::string title;
        std::string text;
        std::string leftButtonText = NoText();
        std::string rightButtonText = YesText();
        EndCallback endCallback;
        int rareDropNum = 0;
        int normalDropNum = 0;
        AutoButton autobutton = AutoButton::None;
    };

    void Set(Settings settings);
    // Presses a button for the player.
    void ReqClose(PUSH_BUTTON button);

private:
    EndCallback endCallback;
};

} // namespace VQX::Menu
