/*
 * Runs a notice that has a text and one button but sets no title, so a single window type serves
 * every call. Set keeps the callback until the press, when OnPush passes it to Answer.
 */
#include "game/ui/menu/dialogs/SysCmnInformationDialogWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnInformationDialogWindow, "VQX.Menu.SysCmnInformationDialogWindow");

void SysCmnInformationDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetMessage(settings.informationText);
    // The close button uses the No button's path.
    BindButton(NoButtonPath, Bind(this, &SysCmnInformationDialogWindow::OnPush));
    Open();
}

void SysCmnInformationDialogWindow::OnPush()
{
    Answer(endCallback);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnInformationWindow(Menu::SysCmnInformationDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnInformationDialogWindow>(Menu::ESysWindowType::CmnInformation, std::move(settings));
}

} // namespace VQX::GameManager
