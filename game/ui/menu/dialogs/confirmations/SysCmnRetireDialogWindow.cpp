/*
 * Fills the retire dialog with its texts and two drop counts, opens it and waits for an answer.
 * Presses and ReqClose calls from outside end in the same Answer call.
 */
#include "game/ui/menu/dialogs/confirmations/SysCmnRetireDialogWindow.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnRetireDialogWindow, "VQX.Menu.SysCmnRetireDialogWindow");

void SysCmnRetireDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetPartText("Dialog_Widget/Dialog_Expansion_000/Text_Dialog_Text_000", settings.text);
    SetPartText("Dialog_Widget/Dialog_Expansion_000/Asset_Box/Text_Num00", std::to_string(settings.normalDropNum));
    SetPartText("Dialog_Widget/Dialog_Expansion_000/Asset_Rare/Text_Num00", std::to_string(settings.rareDropNum));
    SetButtonText(NoButtonPath, settings.leftButtonText);
    SetButtonText(YesButtonPath, settings.rightButtonText);
    Open();
    // The wait starts after the window is opened, and autobutton, None by default, goes along with
    // the handler.
    AwaitNoOrYes(Bind(this, &SysCmnRetireDialogWindow::ReqClose), settings.autobutton);
}

void SysCmnRetireDialogWindow::ReqClose(PUSH_BUTTON button)
{
    Answer(endCallback, button);
}

} // namespace VQX::Menu
