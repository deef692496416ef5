/*
 * Runs a message with one button. Set stores the callback, fills the frame and binds the button
 * before opening, and the press passes the stored callback to Answer.
 */
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnDecideDialogWindow, "VQX.Menu.SysCmnDecideDialogWindow");

void SysCmnDecideDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetMessage(settings.text);
    // The only button sits at the path of the No button, and sounds like a cancel.
    BindButton(NoButtonPath, Bind(this, &SysCmnDecideDialogWindow::OnPush), SoundDefine::ESECommonUI::Cancel);
    Open();
}

void SysCmnDecideDialogWindow::OnPush()
{
    Answer(endCallback);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDecideWindow(Menu::SysCmnDecideDialogWindow::Settings settings)
{
    using enum Menu::ESysWindowType;
    // The frame is chosen here, before the window exists, by whether the title is empty.
    const Menu::ESysWindowType type = settings.title.empty() ? Decide_NoTitle : Decide;
    return RunWindow<Menu::SysCmnDecideDialogWindow>(type, std::move(settings));
}

} // namespace VQX::GameManager
