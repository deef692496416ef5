/*
 * Asks a question with two buttons and reports the side pressed together with the label its caller
 * gave that side. CreateAppReview shows the usual path: it awaits the window, lets the callback
 * fill an Outcome, and reads that through IsYes.
 */
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

#include "engine/device/Desktop.h"
#include "game/core/define/Paths.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnSelectDialogWindow, "VQX.Menu.SysCmnSelectDialogWindow");

void SysCmnSelectDialogWindow::Set(Settings newSettings)
{
    // The settings are kept whole, as OnPush needs the labels and the callback long after Set has
    // returned.
    settings = std::move(newSettings);
    SetTitle(settings.title);
    SetMessage(settings.text);
    SetButtonText(NoButtonPath, settings.leftButtonText);
    SetButtonText(YesButtonPath, settings.rightButtonText);
    Open();
    AwaitNoOrYes(Bind(this, &SysCmnSelectDialogWindow::OnPush), settings.autobutton);
}

void SysCmnSelectDialogWindow::OnPush(PUSH_BUTTON button)
{
    // Labels are what the caller gets back, not the captions on the buttons; one left unset is
    // reported as an empty string.
    const std::string& label = button == PUSH_BUTTON::RIGHT ? settings.rightButtonLabel : settings.leftButtonLabel;
    Answer(settings.endCallback, Result{.pushButton = button, .label = label});
}

bool IsYes(const Outcome<SysCmnSelectDialogWindow::Result>& answer)
{
    // The outcome is tested first, so pushButton is read only when there is an answer.
    return answer && answer->pushButton == PUSH_BUTTON::RIGHT;
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSelectWindow(Menu::SysCmnSelectDialogWindow::Settings settings)
{
    using enum Menu::ESysWindowType;
    const Menu::ESysWindowType type = settings.title.empty() ? Select_NoTitle : Select;
    return RunWindow<Menu::SysCmnSelectDialogWindow>(type, std::move(settings));
}

Task CreateAppReview()
{
    // Filled by the endCallback while the window is awaited, so it is read only after that.
    Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await CreateSelectWindow({.title = GetResidentText("CMN_WINDOW_REVIEW_INDUCTION_TITLE"),
                                 .text = GetResidentText("CMN_WINDOW_REVIEW_INDUCTION_MESSAGE"),
                                 .endCallback = answer.Setter()});
    if (Menu::IsYes(answer))
        Desktop::OpenUrl(GameDefine::APP_STORE_URL());
}

} // namespace VQX::GameManager
