#pragma once

#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <vector>

namespace VQX::Menu {

// A message with any number of buttons.
class SysCmnSelectVariableDialogWindow : public SysCmnDialogWindow {
public:
    // The look of a button.
    enum class EButtonType { Decide, Normal, Yellow };

    struct Result {
        std::string label;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        struct ButtonInfo {
            EButtonType buttonType = EButtonType::Normal;
            std::string text;
            std::string label; // reported when it is pressed
        };

        std::string title;
        std::string msgText;
        EndCallback endCallback;
        std::vector<ButtonInfo> buttonInfoList; // from left to right
    };

    void Set(Settings settings);

    // Closes as if a button without a label had been pressed.
    void ForceClose();

protected:
    void OnCreate() override;

private:
    void AddButton(const Settings::ButtonInfo& info);
    void RemoveButtons();
    void OnPush(std::string label);

    Ref<GameObject> buttonBase;
    std::vector<Ref<GameObject>> buttons;
    EndCallback endCallback;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSelectVariableWindow(Menu::SysCmnSelectVariableDialogWindow::Settings settings);

// The same for a failed load, which may be that of the window whose turn it is.
TaskHandle CreateLoadErrorWindow(Menu::SysCmnSelectVariableDialogWindow::Settings settings);

} // namespace VQX::GameManager
