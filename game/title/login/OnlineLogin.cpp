// The steps of the login that only run while the service lasts.

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "game/core/run/Session.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/wire/session/VersionRecords.h"
#include "game/flows/FlowBuyZelvoMoney.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/title/login/LoginRun.h"
#include "game/title/platform/Achievement.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/overlays/ProgressOverlays.h"

namespace VQX::Flow::FlowLogin {
namespace {

constexpr std::string_view BuiltInPlayerResource = "System/LocalUserData";

// Replaces both player files with the built-in player.
void InitLocalUserDataByJsonText(PrefsData::DATA_USER& record)
{
    const Asset<TextAsset> file = Resources::Load<TextAsset>(BuiltInPlayerResource);
    const auto player = file ? Json::Parse<HttpDefine::ResponseUserDataPost>(file->Text()) : std::nullopt;
    if (!player)
        return;
    record.SetData(*player);
    PrefsData::SaveUserData(record);
    PlayerFiles::ReplaceWorkingCopy(record);
}

Task SignInToAchievementsIfWanted()
{
    if (Kavo::Achievement::IsAllOK() || !GameManager::UserTempSave_IsPlayGameServiceAutoLogin())
        co_return;
    Outcome<Kavo::ResponseSignin> signIn;
    Kavo::Achievement::SignIn(signIn.Setter());
    co_await signIn;
}

void SetStaminaRecoveryTimes()
{
    UserData& player = GameManager::GetUserData();
    player.SetQuestStaminaOneRecoveryTimeSecond(GameManager::GetQuestStaminaRecoveryTimeSecond());
    player.SetPvEStaminaOneRecoveryTimeSecond(GameManager::GetPVEStaminaRecoveryTimeSecond());
    player.SetRaidStaminaOneRecoveryTimeSecond(GameManager::GetRaidStaminaRecoveryTimeSecond());
}

} // namespace

Task LoginRun::UpdateVersions()
{
    Outcome<ContactResult> reply;
    co_await GameManager::GetVersions(reply.Setter());
    Check(*reply);
    if (outcome)
        co_return;

    HttpDefine::ResponseVersionInfos versions;
    Json::Read(reply->resultStr, versions);
    if (versions.tos_version->semantic != GameManager::UserTempSave_TOSVersion()) {
        co_await AskForConsent();
        if (outcome)
            co_return;
        GameManager::SaveUserTempData_TOSVersion(versions.tos_version->semantic, versions.tos_version->url);
    }

    const std::string& databaseVersion = versions.database_version->semantic;
    if (!databaseVersion.empty() && databaseVersion != GameManager::UserTempSave_DataBaseVersion())
        GameManager::SaveUserTempData_DataBaseVersion(databaseVersion);
    GameManager::SaveUserTempData_AssetVersion(versions.asset_version->semantic, versions.asset_version->url);
}

Task LoginRun::LogInOnServer()
{
    if (const int forcedUserId = GameManager::forceLoginUserId(); forcedUserId > 0) {
        session.OpenForced(forcedUserId);
        co_await SecurePlayerFile();
        if (outcome)
            co_return;
    } else {
        co_await session.Open();
        // The call that failed was none of the server's, so no contact dialog has told the player.
        if (session.Result().errorCode == GameDefine::VQXErrorCode::Error_UUID)
            co_await ShowLoadError("TITLE_LOGIN_ERROR_PLAYER_DATA");
        co_await SecurePlayerFile();
        if (outcome)
            co_return;
        co_await session.PreLoginCheck();
        if (session.HasOtherDevicePlayData())
            co_await AskToTakeOver();
        if (outcome)
            co_return;
    }
    co_await session.LogIn();
    Check(session.Result());
}

// A player file that may have missed a reply (the program ended while a call that changes her holdings was under way)
// takes her holdings from the server. A player fetched for a device without a player file, which cannot be written (a
// full disk), is told so, as a new player is offline, and the title waits for another touch, which fetches it again.
// What was written stays.
Task LoginRun::SecurePlayerFile()
{
    if (session.HasFailed())
        co_return;
    PrefsData::DATA_USER player;
    if (GameDefine::beginCheck()) {
        InitLocalUserDataByJsonText(player);
        co_return;
    }
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Error_FileNotFound) {
        if (GameManager::UserTempSave_IsHoldingsCallUnderWay())
            co_await session.RefreshHoldings();
        co_return;
    }
    co_await session.FetchPlayer();
    if (session.HasFailed() || session.IsPlayerSaved())
        co_return;
    Cancel();
    co_await Menu::ReportFailedSave();
}

Task LoginRun::AskToTakeOver()
{
    Outcome<Menu::SysCmnSelectDialogWindow::Result> answer;
    co_await GameManager::CreateSelectWindow(
        {.title = GameManager::GetResidentText("TITLE_HAS_OTHER_DEVICE_PLAY_DATA_TITLE"),
         .text = GameManager::GetResidentText("TITLE_HAS_OTHER_DEVICE_PLAY_DATA_MSG"),
         .endCallback = answer.Setter()});
    if (!Menu::IsYes(answer))
        Cancel();
}

Task LoginRun::RestoreOnlineState()
{
    GameManager::SetReversionData();
    co_await SignInToAchievementsIfWanted();
    SetStaminaRecoveryTimes();
    TutorialManager::Instance()->SaveLinkEndIfNeed();
}

Task LoginRun::LoadTips()
{
    return GameManager::InitTips();
}

Task LoginRun::CheckUnfinishedPurchase()
{
    Outcome<FlowBuyZelvoMoneyReversionCheck::Result> check;
    co_await FlowBuyZelvoMoneyReversionCheck::Execute(check.Setter());
    Check(check->contactResult);
}

} // namespace VQX::Flow::FlowLogin
