/*
 * Runs a dialog that can be opened again and again, taking new settings and a new callback each
 * time. Open and OnPushClose keep the flag that IsOpen reports.
 */
#include "game/ui/menu/dialogs/costs/SysCmnGameMoneyShortageDialogWindow.h"

#include "game/ui/menu/windows/RowList.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnGameMoneyShortageDialogWindow, "VQX.Menu.SysCmnGameMoneyShortageDialogWindow");

void SysCmnGameMoneyShortageDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton(CloseButtonPath, Bind(this, &SysCmnGameMoneyShortageDialogWindow::OnPushClose));
}

void SysCmnGameMoneyShortageDialogWindow::Open(Settings settings)
{
    isOpen = true;
    SysCmnDialogWindow::Open();
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title_text);

    const GameObject& widget = *Body()->Find("Dialog_Widget/Dialog_Compare_000");
    SetRowText(widget, "Text_Dialog", settings.description_text);
    SetRowText(widget, "Content/Details_01/Text_Number", std::to_string(settings.nowMoney));
    SetRowText(widget, "Content/Details_02/Text_Number", std::to_string(settings.needMoney));
}

void SysCmnGameMoneyShortageDialogWindow::OnPushClose()
{
    Close(false);
    // The flag is cleared and the callback taken out before it is called, so the callback finds
    // IsOpen false and may open the dialog again without losing the new callback.
    isOpen = false;
    if (const std::function<void()> report = std::exchange(endCallback, nullptr))
        report();
}

} // namespace VQX::Menu
