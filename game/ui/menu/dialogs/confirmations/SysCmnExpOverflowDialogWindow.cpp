/*
 * Fills a warning about surplus experience and asks for a no or a yes. Set keeps the callback,
 * writes the texts and the amount, colours the warning, binds the two buttons and opens the window
 * last. A press goes through OnPush, which turns the button into the callback's cancel flag.
 */
#include "game/ui/menu/dialogs/confirmations/SysCmnExpOverflowDialogWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view WarningPath = "Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_001";

} // namespace

VQX_COMPONENT(SysCmnExpOverflowDialogWindow, "VQX.Menu.SysCmnExpOverflowDialogWindow");

void SysCmnExpOverflowDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.textTitle);
    SetPartText("Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_000", settings.textComment);
    SetPartText("Dialog_Widget/Dialog_Compare_000/Exp/Text_Exp_Text", settings.textExp);
    SetPartText("Dialog_Widget/Dialog_Compare_000/Exp/Text_Exp_Num", std::to_string(settings.overExp));
    SetPartText(WarningPath, settings.textWarning);
    SetPartText("Dialog_Widget/Dialog_Compare_000/Text_Dialog_Text_002", settings.textConf);

    const Ref<TextController> warning = FindPart<TextController>(WarningPath);
    // Without a colour in the settings the text gets its own base colour, so the warning is given
    // one explicitly either way.
    warning->SetTextColor(settings.textWarningColor.value_or(warning->BaseTextColor()));
    BindNoAndYes(Bind(this, &SysCmnExpOverflowDialogWindow::OnPush));
    Open();
}

void SysCmnExpOverflowDialogWindow::OnPush(PUSH_BUTTON button)
{
    // LEFT gives inCancel true, and RIGHT gives false.
    Answer(endCallback, button == PUSH_BUTTON::LEFT);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnExpOverflowWindow(Menu::SysCmnExpOverflowDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnExpOverflowDialogWindow>(Menu::ESysWindowType::CmnExpOverflow, std::move(settings));
}

} // namespace VQX::GameManager
