#include "game/network/Contact.h"

#include "engine/base/Outcome.h"
#include "game/core/hub/Hub.h"
#include "game/core/overlays/WaitOverlays.h"
#include "game/core/scenes/RootSwitches.h"
#include "game/core/scenes/SceneLoading.h"
#include "game/network/HttpDefine.h"
#include "game/network/HttpManager.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using Menu::SysCmnSelectDialogWindow;

constexpr int StatusUnauthorized = 401;
constexpr float RetryPauseSeconds = 1;

bool IsContactStillOn()
{
    HttpDefine::SetDontCommunication();
    return !HttpDefine::GetDontCommunication();
}

// After the service's end the dialog has no words, and at the title neither have its buttons.
SysCmnSelectDialogWindow::Settings RetryDialog(std::int64_t status, bool isInGame)
{
    SysCmnSelectDialogWindow::Settings dialog = {.leftButtonText = "", .rightButtonText = ""};
    if (status == StatusUnauthorized) {
        dialog.title = GetResidentText("CMN_WINDOW_WEB_API_AUTHENTICATION_ERROR_TITLE");
        dialog.text = GetResidentText("CMN_WINDOW_WEB_API_AUTHENTICATION_ERROR_MESSAGE");
    } else if (IsContactStillOn()) {
        dialog.title = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_TITLE");
        dialog.text = GetResidentText("CMN_WINDOW_WEB_API_RESPONSE_ERROR_MESSAGE");
    }
    if (isInGame || IsContactStillOn()) {
        dialog.leftButtonText = GetResidentText("CMN_BUTTON_RETRY");
        dialog.rightButtonText = GetResidentText(isInGame ? "CMN_BUTTON_RETURN_TITLE" : "CMN_BUTTON_APPLICATION_QUIT");
    }
    return dialog;
}

// A dialog that ends unanswered gives up.
Task AskToRetry(std::int64_t status, DelegateGetErrorWindowAction callback)
{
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

// Sends the request once, and leaves in the result how that went and what the player wants done about a failure.
Task Attempt(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options)
{
    ContactResult& result = contact->result;
    const auto request = HttpManager::Request(std::move(options));
    if (!request) {
        result.SetResultErrorFromArguments(GameDefine::VQXErrorCode::Error_UnKnown, VQXErrorAction::None);
        co_return;
    }
    {
        const OverlayRequest overlay(OverlayRequest::Kind::Contact);
        co_await request;
    }

    result.SetResultFromWebApiOperation(*request, contact->ignoreErrorCodeList);
    if (result.IsSuccess())
        co_return;

    // An open dialog must not count as loading.
    SetIsLoadingScene(false);
    Outcome<VQXErrorAction> action;
    if (result.IsWebApiError()) {
        co_await CreateWebApiErrorWindow(result.uniqueErrorCode, result.uniqueErrorTitle, result.uniqueErrorMessage,
                                         result.uniqueErrorButtonBitFlag, IsLoginGameScene(), action.Setter());
    } else {
        co_await AskToRetry(request->ResponceCode(), action.Setter());
    }
    result.errorAction = *action;
}

Task _contactWebApi(std::shared_ptr<ContactWebApiOperation> contact, Network::RequestOptions options,
                    DelegateContactEnd endCallback)
{
    const bool wasLoadingScene = IsLoadingScene();
    // What a call that is stopped before any answer reports.
    contact->result.errorCode = GameDefine::VQXErrorCode::Error_UnKnown;
    const ScopeExit finish([&] {
        contact->isDone = true;
        if (endCallback)
            endCallback(contact->result);
    });

    for (int attempt = 0;; ++attempt) {
        Network::RequestOptions attemptOptions = options;
        attemptOptions.isDebugForceErrorMode |= attempt < contact->debugForceErrorCount;
        co_await Attempt(contact, std::move(attemptOptions));
        if (contact->result.errorAction != VQXErrorAction::Retry)
            co_return;

        contact->result.errorAction = VQXErrorAction::None;
        co_await WaitRealSeconds(RetryPauseSeconds);
        SetIsLoadingScene(wasLoadingScene);
    }
}

} // namespace

std::shared_ptr<ContactWebApiOperation> ContactWebApiWithUI(Network::RequestOptions inOption,
                                                            DelegateContactEnd inEndCallback,
                                                            IgnoreErrorCodeList ignoreErrorCodeList,
                                                            int inForceErrorCount)
{
    auto contact = std::make_shared<ContactWebApiOperation>();
    contact->SetIgnoreErrorCodeList(std::move(ignoreErrorCodeList));
    contact->debugForceErrorCount = inForceErrorCount;
    StartTask(_contactWebApi(contact, std::move(inOption), std::move(inEndCallback)));
    return contact;
}

} // namespace VQX::GameManager
