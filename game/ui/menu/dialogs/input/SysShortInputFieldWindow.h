#pragma once

#include "engine/canvas/widgets/TextEditor.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace Engine {
class InputField;
}

namespace VQX::Menu {

// Asks for one line of text, such as a name. It cannot be cancelled, and does not take blanks alone.
class SysShortInputFieldWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void(std::string text, bool isChanged, bool isCancelled)>;

    struct Settings {
        std::string titleText;
        std::string descMessage;
        std::string emptyFieldText;
        std::string defaultText;
        int limitCharacter = 0; // 0 is none
        ContentType contentType = ContentType::Any;
        EndCallback endCallback;
    };

    void Set(Settings newSettings);

protected:
    void OnCreate() override;

private:
    void OnValueChange();
    void OnPushDecide();

    Settings settings;
    Ref<InputField> inputField;
    Ref<ButtonController> decideButton;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateShortInputFieldWindow(Menu::SysShortInputFieldWindow::Settings settings);

} // namespace VQX::GameManager
