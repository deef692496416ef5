/*
 * Runs a one-line text dialog whose decide button works only while the text is more than spaces.
 * OnCreate finds the field and the button, Set fills them and opens the window, and edits pass
 * through OnValueChange to keep the button in step. Deciding is the one way to answer, so the
 * cancel flag is false in every report.
 */
#include "game/ui/menu/dialogs/input/SysShortInputFieldWindow.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/InputField.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view DecidePath = "ButtonView/Button_OK";
constexpr std::string_view IdeographicSpace = "\u3000";

bool IsBlank(std::string_view text)
{
    return Strings::Replace(text, IdeographicSpace, "").find_first_not_of(' ') == std::string::npos;
}

} // namespace

VQX_COMPONENT(SysShortInputFieldWindow, "VQX.Menu.SysShortInputFieldWindow");

void SysShortInputFieldWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    inputField = FindPart<InputField>("Dialog_Widget/Dialog_User_Input_Name_000/InputField");
    inputField->valueChanged.Subscribe(Bind(this, &SysShortInputFieldWindow::OnValueChange));
    decideButton = BindButton(DecidePath, Bind(this, &SysShortInputFieldWindow::OnPushDecide));
    SetButtonText(DecidePath, GameManager::GetResidentText("CMN_BUTTON_DECISION"));
}

void SysShortInputFieldWindow::Set(Settings newSettings)
{
    // The settings are kept because OnPushDecide compares the text with defaultText.
    settings = std::move(newSettings);
    SetTitle(settings.titleText);
    SetPartText("Dialog_Widget/Dialog_User_Input_Name_000/Text_Dialog_Description", settings.descMessage);
    if (const Ref<Text> hint = inputField->Placeholder())
        hint->SetText(settings.emptyFieldText);

    inputField->SetContentType(settings.contentType);
    inputField->SetCharacterLimit(settings.limitCharacter);
    inputField->SetMultiline(false); // such a field drops line feeds, also pasted ones
    inputField->SetText(settings.defaultText);
    // The button is set here directly and not left to the change event, so a blank default text
    // starts with the button off.
    OnValueChange();
    Open();
}

void SysShortInputFieldWindow::OnValueChange()
{
    decideButton->SetEnable(!IsBlank(inputField->GetText()));
}

void SysShortInputFieldWindow::OnPushDecide()
{
    const std::string text = inputField->GetText();
    // The text is reported as typed: spaces around it stay, and adding one to the default already
    // counts as a change.
    Answer(settings.endCallback, text, text != settings.defaultText, false);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateShortInputFieldWindow(Menu::SysShortInputFieldWindow::Settings settings)
{
    return RunWindow<Menu::SysShortInputFieldWindow>(Menu::ESysWindowType::ShortInputField, std::move(settings));
}

} // namespace VQX::GameManager
