/*
 * Runs a text dialog for a comment of several lines, reports the outcome and stores an accepted
 * text in the player's working copy. OnCreate finds the field and binds the buttons, and Set then
 * fills them, so the two must run in that order. Deciding answers with the typed text first and
 * saves afterwards; cancelling answers with the default text and saves nothing.
 */
#include "game/ui/menu/dialogs/input/SysLongInputFieldWindow.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/InputField.h"
#include "game/core/util/Util.h"
#include "game/data/player/PlayerFiles.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view DecidePath = "ButtonView/Button_Decision";
constexpr std::string_view CancelPath = "ButtonView/Button_Cancel";

// The profile reads the copy back to tell the player whether it took the comment.
void SaveComment(const std::string& comment)
{
    // The lambda holds its own copy of the comment, so it does not depend on the caller's string.
    // MakePresent comes first because the mixed data may not exist yet.
    PlayerFiles::UpdateWorkingCopy(
        [comment](PrefsData::DATA_USER& player) { player.user_mixed_data.MakePresent().user_comment = comment; });
}

} // namespace

VQX_COMPONENT(SysLongInputFieldWindow, "VQX.Menu.SysLongInputFieldWindow");

void SysLongInputFieldWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    inputField = FindPart<InputField>("Dialog_Widget/Dialog_User_Input_Comment_000/InputField");
    inputField->valueChanged.Subscribe(Bind(this, &SysLongInputFieldWindow::OnValueChange));
    decideButton = BindButton(DecidePath, Bind(this, &SysLongInputFieldWindow::OnPushDecide));
    cancelButton =
        BindButton(CancelPath, Bind(this, &SysLongInputFieldWindow::OnPushCancel), SoundDefine::ESECommonUI::Cancel);
    SetButtonText(DecidePath, GameManager::GetResidentText("CMN_BUTTON_DECISION"));
    SetButtonText(CancelPath, GameManager::GetResidentText("CMN_BUTTON_CANCEL"));
}

void SysLongInputFieldWindow::Set(Settings newSettings)
{
    // The settings stay with the window, since both answers read defaultText again.
    settings = std::move(newSettings);
    SetPartText("Asset_LongInputField/Text_label", settings.titleText);
    if (const Ref<Text> hint = inputField->Placeholder())
        hint->SetText(settings.enmptyFieldText);

    // The type, the limit and the multiline mode are set before the default text. A single-line
    // field would drop the line feeds of a default such as "a\nb".
    inputField->SetContentType(settings.contentType);
    inputField->SetCharacterLimit(settings.limitCharacter);
    inputField->SetMultiline(true);
    // An empty text is no change, so the button stays on: there may be no other way out.
    inputField->SetText(settings.defaultText);
    cancelButton->SetActive(settings.isWithCancel);
    Open();
}

void SysLongInputFieldWindow::OnValueChange()
{
    // Only an empty text turns the button off; a text of spaces can be decided.
    decideButton->SetEnable(!inputField->GetText().empty());
}

void SysLongInputFieldWindow::OnPushDecide()
{
    const std::string text = inputField->GetText();
    const bool hasCaller = settings.endCallback != nullptr;
    Answer(settings.endCallback, text, text != settings.defaultText, false);
    // The caller has the text even if the character check refuses it; the check decides about the
    // save alone. Without a callback nothing is saved, and an unchanged text is saved like a new
    // one.
    if (hasCaller && Util::isSafeChar(text))
        SaveComment(text);
}

void SysLongInputFieldWindow::OnPushCancel()
{
    // Whatever was typed is dropped, so the text reported here matches the "not changed" flag.
    Answer(settings.endCallback, settings.defaultText, false, true);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateLongInputFieldWindow(Menu::SysLongInputFieldWindow::Settings settings)
{
    return RunWindow<Menu::SysLongInputFieldWindow>(Menu::ESysWindowType::LongInputField, std::move(settings));
}

} // namespace VQX::GameManager
