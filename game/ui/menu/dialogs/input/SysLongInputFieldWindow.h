#pragma once

#include "engine/canvas/widgets/TextEditor.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace Engine {
class InputField;
}

namespace VQX::Menu {

// Asks for the player's comment, which may have several lines, and saves it if it passes the character check.
class SysLongInputFieldWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void(std::string text, bool isChanged, bool isCancelled)>;

    struct Settings {
        std::string titleText;
        std::string enmptyFieldText;
        std::string defaultText; // also what a cancel reports
        int limitCharacter = 0;  // 0 is none
        ContentType contentType = ContentType::Any;
        bool isWithCancel = false;
        EndCallback endCallback;
    };

    void Set(Settings newSettings);

protected:
    void OnCreate() override;

private:
    void OnValueChange();
    void OnPushDecide();
    void OnPushCancel();

    Settings settings;
    Ref<InputField> inputField;
    Ref<ButtonController> decideButton;
    Ref<ButtonController> cancelButton;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateLongInputFieldWindow(Menu::SysLongInputFieldWindow::Settings settings);

} // namespace VQX::GameManager
