/*
 * Lets the player copy their own id and type another's, with the typed text checked and corrected
 * on each change. StartUp writes the player's id into a text field, and the copy button later
 * reads it back from there. OnInput parses, clamps and rewrites the typed text and decides whether
 * the search button is enabled. Closing runs the owner's callback and then asks the menu root to
 * unload the scene.
 */
#include "game/menus/friends/MenuFriendIDSearch.h"

#include "engine/canvas/widgets/InputField.h"
#include "game/core/platform/Clipboard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <charconv>

namespace VQX::Menu {

VQX_COMPONENT(MenuFriendIDSearch, "VQX.Menu.MenuFriendIDSearch");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view InputPath = "Dialog_Widget/Dialog_Sort_000/InputField";
constexpr std::string_view SearchButtonPath = "Dialog_Widget/Dialog_Sort_000/Button_Sort";
constexpr std::string_view MyIdPath = "Dialog_Widget/Dialog_Copy_001/InputField/InputText";
constexpr std::string_view CopyButtonPath = "Dialog_Widget/Dialog_Copy_001/Button_Copy";

// Accepts the text only if all of it is one number that fits 64 bits. "123" gives 123 and "-5"
// gives -5, while an empty text, a lone "-", "12a" and a number too large for the type give
// nullopt.
std::optional<std::int64_t> ParseUserId(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void MenuFriendIDSearch::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    topGO = GetGameObject();
    const Ref<GameObject> body = Body();

    inputID = body->Find<InputField>(InputPath);
    inputID->SetContentType(ContentType::Integer);
    inputID->valueChanged.Subscribe(Bind(this, &MenuFriendIDSearch::OnInput));
    // What the search would do with the id is not in this edition.
    btnSearch = body->Find<ButtonController>(SearchButtonPath);
    // Starts disabled, as the field has no checked id yet; OnInput enables it.
    btnSearch->SetEnable(false);

    textMyId = body->Find<TextController>(MyIdPath);
    btnCopy = BindButton(CopyButtonPath, Bind(this, &MenuFriendIDSearch::OnCopy));
    btnClose = BindButton(CloseButtonPath, Bind(this, &MenuFriendIDSearch::OnClose), ESECommonUI::CloseWindow);
    dialogTitle = body->Find<TextController>(TitlePath);
    dialogTitle->SetText(GameManager::GetResidentText("FRIEND_FRIEND_SORT_TITLE"));
}

Task MenuFriendIDSearch::StartUp(SceneArgs arguments)
{
    co_await SysCmnDialogWindow::StartUp(std::move(arguments));
    SetButtonText(CloseButtonPath, GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    textMyId->SetText(std::to_string(GameManager::GetUserData().UserID()));
    Open();
}

Task MenuFriendIDSearch::CleanUp(SceneArgs arguments)
{
    co_await SysCmnDialogWindow::CleanUp(std::move(arguments));
    Close();
}

// Keeps the field to an id that can exist. The search takes only what the player typed, up to ten digits.
void MenuFriendIDSearch::OnInput(const std::string& text)
{
    // SetText below may raise valueChanged again, and the flag keeps that change from being
    // handled as typing.
    if (isWritingBack)
        return;
    const std::optional<std::int64_t> value = ParseUserId(text);
    if (!value) {
        btnSearch->SetEnable(false);
        return;
    }
    // The length is that of the typed text, not of the clamped one. "3000000000" becomes
    // 2147483647 and may be searched for, having ten digits. "12345678901" becomes the same number
    // but has eleven, so the button is disabled. "-5" becomes "0".
    const std::size_t typedLength = text.size();
    isWritingBack = true;
    inputID->SetText(std::to_string(std::clamp<std::int64_t>(*value, 0, UserIdMax)));
    isWritingBack = false;
    btnSearch->SetEnable(typedLength >= 1 && typedLength <= UserIdDigitsMax);
}

void MenuFriendIDSearch::OnCopy()
{
    Start(_copy());
}

Task MenuFriendIDSearch::_copy()
{
    // Copies the text on display, so the clipboard gets exactly what the player sees.
    copyText::copy(textMyId->GetText());
    co_await GameManager::CreateDecideWindow(
        {.title = MenuText("FRIEND_COPYMY_ID_TITLE"), .text = MenuText("PROFILE_SETTING_COPY_USERID_COMPLETE")});
    // This dialog is still open.
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
}

void MenuFriendIDSearch::OnClose()
{
    // The callback comes before the unload request, while this dialog still exists. The friend
    // list uses it to put the menu root back to RequestWait.
    if (callBack)
        callBack();
    if (ctrl)
        ctrl->UnLoadChildScene(SceneName);
}

} // namespace VQX::Menu
