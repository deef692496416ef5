/*
 * Wires three buttons to one handler that closes the window and then reports which was pressed.
 * CreateCmnTosWindow passes RunWindow a setup function that fills in the texts and the callback
 * before opening the window.
 */
#include "game/ui/menu/dialogs/SysToSWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysToSWindow, "VQX.Menu.SysToSWindow");

void SysToSWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton("Button_TOS", Bind(this, &SysToSWindow::OnPush, TAP_BUTTON_TYPE::ChackToS));
    BindButton(YesButtonPath, Bind(this, &SysToSWindow::OnPush, TAP_BUTTON_TYPE::Agree));
    BindButton(NoButtonPath, Bind(this, &SysToSWindow::OnPush, TAP_BUTTON_TYPE::Disagree),
               SoundDefine::ESECommonUI::Cancel);
}

void SysToSWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetMessage(settings.mainText);
}

void SysToSWindow::OnPush(TAP_BUTTON_TYPE button)
{
    Close();
    // The member is emptied before the call, so a second press reports nothing, and an unset
    // callback is skipped.
    if (const EndCallback report = std::exchange(endCallback, nullptr))
        report(button);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnTosWindow(Menu::SysToSWindow::Settings settings)
{
    return RunWindow(Menu::ESysWindowType::ToS, false, [settings = std::move(settings)](Menu::SysWindow& window) {
        // The cast is to a reference, so a window of another type throws std::bad_cast.
        auto& terms = dynamic_cast<Menu::SysToSWindow&>(window);
        terms.Set(settings);
        terms.DialogOpen();
    });
}

} // namespace VQX::GameManager
