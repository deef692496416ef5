// The title menu's own business with the servers, which it only has while the service lasts.

#include "engine/base/Crypto.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Session.h"
#include "game/core/save/PrefsData.h"
#include "game/data/player/DataStore.h"
#include "game/network/HttpDefine.h"
#include "game/title/TitleMainCtrl.h"
#include "game/title/login/ServerSession.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysGetUserData_Dialog.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Title {
namespace {

bool MayBeNewDevice()
{
    // Either a forced user id of 1 or more or a stored access token rules out a new device and
    // spares the question to the server.
    return GameManager::forceLoginUserId() < 1 && Flow::StoredAccessToken().empty();
}

TaskHandle _showContactErrorMessage()
{
    return GameManager::CreateDecideWindow({.text = HttpDefine::COMMUNICATION_ERROR});
}

// The page is the player's own, so it takes a login.
Task ShowRefundPage()
{
    GameManager::ClearDataStore();
    Flow::ServerSession session;
    co_await session.Open();
    co_await session.PreLoginCheck();
    co_await session.LogIn();
    // Asked once for the three steps above; on a failure the page is not opened.
    if (session.HasFailed()) {
        co_await _showContactErrorMessage();
        co_return;
    }
    co_await GameManager::CreateWebViewWindow(
        {.url = HttpDefine::OSTREL_OFFLINE_REFUND_URL(), .isAPIURL = true, .hideBackButton = true});
}

} // namespace

Task TitleMainCtrl::_updateFirstLoginStatus(DelegateContactEnd callback)
{
    isFirstLogin = false;
    Flow::ServerSession session;
    // Runs on every way out, so the callback that fills the outcome in `StartUp` is called even
    // when the server is never asked. `session` is declared earlier and therefore still exists
    // here.
    const ScopeExit finish([&] {
        Flow::ForgetLogin();
        if (mUIButton_Refund)
            mUIButton_Refund->SetActive(!HttpDefine::GetDontCommunication() && !isFirstLogin);
        callback(session.Result());
    });
    if (!MayBeNewDevice() || HttpDefine::GetDontCommunication())
        co_return;

    co_await session.Open();
    co_await session.CheckFirstLogin();
    isFirstLogin = session.IsFirstLogin();
    // Only a first login gets a new id here; otherwise the saved one stays.
    if (isFirstLogin)
        PrefsData::SaveUUIDStr(Crypto::NewGuid());
}

Task TitleMainCtrl::_proc_GetUserData()
{
    SetStep(EStep::UserDataMain);
    GameManager::ClearDataStore();
    Flow::ServerSession session;
    co_await session.Open();
    co_await session.FetchPlayer();

    // With both flags cleared, `RefreshUserDataText` reads the player file again in the next
    // update, whether or not the fetch worked.
    userDataSetCheck = false;
    isUserDataRead = false;
    HttpDefine::SetStatus(session.IsPlayerSaved() ? HttpDefine::EStatus::Success : HttpDefine::EStatus::Error);
    GameManager::CreateSys_GetUserData_Dialog();
    SetStep(EStep::SelectMenu_Ready);
}

Task TitleMainCtrl::_proc_Refund()
{
    SetStep(EStep::Refund_Main);
    // Without contact to the game's servers the official page opens, with no login; otherwise the
    // player's own page does.
    if (HttpDefine::GetDontCommunication())
        co_await GameManager::CreateWebViewWindow({.url = GameDefine::OFFICIAL_URL(), .hideBackButton = true});
    else
        co_await ShowRefundPage();
    SetStep(EStep::SelectMenu_Ready);
}

} // namespace VQX::Title
