/*
 * Fills the ContactScreens with three functions for the contact layer to call. Both error
 * functions report through the caller's callback which action to take, and both depend on whether
 * the game scene is a logged-in one. The retry dialog derives its way out from that itself, while
 * the server's window gets it as an argument.
 */
#include "game/ui/calls/ContactDialogs.h"
#include "engine/base/Outcome.h"
#include "game/network/Contact.h"
#include "game/network/HttpDefine.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/calls/WebApiErrorWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/RootSwitches.h"

// What the contact layer shows: its overlay, the retry dialog and the server's error window.
namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using Menu::SysCmnSelectDialogWindow;

constexpr int StatusUnauthorized = 401;

// The setter runs before the flag is read, so the answer reflects the state at this call and not
// the one an earlier call left.
bool IsContactStillOn()
{
    HttpDefine::SetDontCommunication();
    return !HttpDefine::GetDontCommunication();
}

// After the service's end the dialog has no words, and at the title neither have its buttons.
SysCmnSelectDialogWindow::Settings RetryDialog(std::int64_t status, bool isInGame)
{
    SysCmnSelectDialogWindow::Settings dialog = {.leftButtonText = "", .rightButtonText = ""};
    // An authentication error has its own words and shows them even when contact is off.
    if (status == StatusUnauthorized) {
        dialog.title = GetResidentText("CMN_WINDOW_WEB_API_AUTHENTICATION_ERROR_TITLE");
        dialog.text = GetResidentText("CMN_WINDOW_WEB_API_AUTHENTICATION_ERROR_MESSAGE");
    } else if (IsContactStillOn()) {
        dialog.title = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_TITLE");
        dialog.text = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_MESSAGE");
    }
    // The buttons are decided apart from the words: in game they have texts in any case, so a
    // status of 500 with contact off gives a dialog without words but with both button texts.
    if (isInGame || IsContactStillOn()) {
        dialog.leftButtonText = GetResidentText("CMN_BUTTON_RETRY");
        dialog.rightButtonText = GetResidentText(isInGame ? "CMN_BUTTON_RETURN_TITLE" : "CMN_BUTTON_APPLICATION_QUIT");
    }
    return dialog;
}

// A dialog that ends unanswered gives up.
Task AskToRetry(std::int64_t status, DelegateGetErrorWindowAction callback)
{
    // Read once before the wait, so the right button's text and the action taken for it agree even
    // if the scene changes while the dialog is open.
    const bool isInGame = IsLoginGameScene();
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    SysCmnSelectDialogWindow::Settings dialog = RetryDialog(status, isInGame);
    dialog.endCallback = answer.Setter();
    co_await CreateSelectWindow(std::move(dialog));

    if (answer && answer->pushButton == Menu::PUSH_BUTTON::LEFT)
        callback(VQXErrorAction::Retry);
    else
        callback(isInGame ? VQXErrorAction::ReturnTitle : VQXErrorAction::ApplicationQuit);
}

std::shared_ptr<void> HoldContactOverlay()
{
    // The pointer to void still destroys the OverlayRequest properly, so the request lasts until
    // the holder drops the last copy, without the holder knowing its type.
    return std::make_shared<OverlayRequest>(OverlayRequest::Kind::Contact);
}

// The result is taken by value, so the coroutine has its own copy for as long as the window is
// open.
Task ShowServerError(ContactResult result, DelegateGetErrorWindowAction callback)
{
    co_await CreateWebApiErrorWindow(result.uniqueErrorCode, result.uniqueErrorTitle, result.uniqueErrorMessage,
                                     result.uniqueErrorButtonBitFlag, IsLoginGameScene(), std::move(callback));
}

} // namespace

ContactScreens ContactDialogScreens()
{
    return {.holdOverlay = HoldContactOverlay, .askToRetry = AskToRetry, .showServerError = ShowServerError};
}
} // namespace VQX::GameManager
