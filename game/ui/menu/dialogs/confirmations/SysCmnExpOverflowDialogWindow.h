#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <optional>

namespace VQX::Menu {

// Warns that some experience would be wasted.
class SysCmnExpOverflowDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void(bool inCancel)>;

    struct Settings {
        std::string textTitle;
        std::string textComment;
        std::string textConf; // the closing question
        std::string textExp;  // the label of the amount
        std::string textWarning;
        std::optional<Color> textWarningColor;
        int overExp = 0;
        EndCallback endCallback;
    };

    void Set(Settings settings);

private:
    void OnPush(PUSH_BUTTON button);

    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnExpOverflowWindow(Menu::SysCmnExpOverflowDialogWindow::Settings settings);

} // namespace VQX::GameManager
