#include "game/title/login/LoginRun.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/device/Advertising.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/PartyFile.h"
#include "game/menus/information/InformationPages.h"
#include "game/network/HttpDefine.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundSets.h"
#include "game/title/FlowCacheDownloads.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysToSWindow.h"

namespace VQX::Flow::FlowLogin {
namespace {

using GameManager::EInitializeAsestBundle;
using GameManager::GetResidentText;

constexpr std::string_view MasterDataResource = "System/LocalMasterData";

// The screens read and change the working copy. One that cannot be read would show a blank player and refuse every
// change, so it is made again from the player file, as a first login makes it; only its unsaved changes are lost.
void RebuildWorkingCopyIfUnreadable(const PrefsData::DATA_USER& player)
{
    PrefsData::DATA_USER copy;
    const PrefsData::EResult read = PrefsData::LoadTempUserData(copy);
    if (read == PrefsData::EResult::Success)
        return;
    if (PlayerFiles::ReplaceWorkingCopy(player) == SaveFailure::None)
        Log::Warning("The working copy {} could not be read (result {}): it is made again from the player file",
                     GameDefine::TEMP_USER_DATA_PATH(), static_cast<int>(read));
}

Task LearnAdvertisingIdentifier()
{
    Outcome<bool> hasAnswer;
    const auto keep = [hasAnswer](const std::string& id, bool isTrackingEnabled, const std::string& error) {
        Log::Info("Advertising identifier: {}, tracking: {} {}", id, isTrackingEnabled, error);
        GameManager::CallbackAdvertisingIdentifier(id, isTrackingEnabled, error);
        hasAnswer.Set(true);
    };
    if (Advertising::RequestIdentifier(keep))
        co_await hasAnswer;
}

PerRun<Event<std::string_view>> stepBegins;

} // namespace

Event<std::string_view>& StepBegins()
{
    return *stepBegins;
}

Task LoginRun::Run()
{
    GameManager::ClearDataStore();
    co_await LearnAdvertisingIdentifier();

    if (HttpDefine::GetDontCommunication()) {
        co_await RunSteps({
            {"master data", &LoginRun::LoadMasterData},
            {"new player", &LoginRun::CreatePlayerIfMissing},
            {"player", &LoginRun::LoadPlayer},
            {"terms", &LoginRun::AskNewPlayerForConsent},
            {"bundles", &LoginRun::PrepareBundles},
            {"sound switch's start", &LoginRun::StartSwitchingSounds},
            {"resident resources", &LoginRun::LoadResidentResources},
            {"sound switch", &LoginRun::AwaitSwitchedSounds},
        });
    } else {
        co_await RunSteps({
            {"versions", &LoginRun::UpdateVersions},
            {"server login", &LoginRun::LogInOnServer},
            {"master data", &LoginRun::LoadMasterData},
            {"player", &LoginRun::LoadPlayer},
            {"online state", &LoginRun::RestoreOnlineState},
            {"bundles", &LoginRun::PrepareBundles},
            {"sound switch's start", &LoginRun::StartSwitchingSounds},
            {"resident resources", &LoginRun::LoadResidentResources},
            {"tips", &LoginRun::LoadTips},
            {"unfinished purchase", &LoginRun::CheckUnfinishedPurchase},
            {"sound switch", &LoginRun::AwaitSwitchedSounds},
        });
    }
}

LoginRun::~LoginRun()
{
    soundSwitch.Stop();
}

Task LoginRun::RunSteps(std::vector<NamedStep> steps)
{
    for (const auto& [name, step] : steps) {
        Log::Info("Login: {}", name);
        stepBegins->Raise(name);
        co_await (this->*step)();
        if (outcome)
            break;
    }
    if (outcome)
        co_await AwaitSwitchedSounds(); // after a failure beside it
    else
        outcome = {.state = EResultState::Success};
}

void LoginRun::Cancel()
{
    outcome = {.state = EResultState::Cancel};
}

void LoginRun::Check(const ContactResult& contactResult)
{
    if (contactResult.IsError())
        outcome = {.state = EResultState::Contact_Error, .contactResult = contactResult};
}

Task LoginRun::CancelWithMessage(std::string textId)
{
    Cancel();
    co_await ShowLoadError(std::move(textId));
}

Task LoginRun::ShowLoadError(std::string textId)
{
    co_await GameManager::CreateDecideWindow(
        {.title = GetResidentText("TITLE_LOGIN_ERROR_TITLE"), .text = GetResidentText(textId)});
}

// The question comes back each time the player has read the terms.
Task LoginRun::AskForConsent()
{
    using Button = Menu::SysToSWindow::TAP_BUTTON_TYPE;
    while (true) {
        Outcome<Button> answer;
        co_await GameManager::CreateCmnTosWindow({.title = GetResidentText("TITLE_TOS_TITLE"),
                                                  .mainText = GetResidentText("TITLE_TOS_MAIN_TEXT"),
                                                  .endCallback = answer.Setter()});
        switch (answer.ValueOr(Button::Disagree)) {
        case Button::ChackToS:
            co_await Menu::ShowInformationPage(Menu::InformationPage::TermsOfService);
            break;
        case Button::Agree:
            co_return;
        case Button::Disagree:
            Cancel();
            co_return;
        }
    }
}

Task LoginRun::LoadMasterData()
{
    const Asset<TextAsset> file = Resources::Load<TextAsset>(MasterDataResource);
    if (file && GameManager::CallbackMasterData(file->Text(), EMasterClassGroup::OffLine))
        co_return;
    Log::Warning("Error:ローカルマスターデータがありません！！！");
    co_await CancelWithMessage("TITLE_LOGIN_ERROR_MASTER_DATA");
}

// A file that is there but damaged is left alone: it may be the only copy of a player. A new player that cannot be
// written (a full disk) is told so, rather than that a player file cannot be read, and the title waits for another
// touch, which tries again.
Task LoginRun::CreatePlayerIfMissing()
{
    PrefsData::DATA_USER player;
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Error_FileNotFound ||
        GameDefine::InitLocalUserDataByJsonText())
        co_return;
    Cancel();
    co_await Menu::ReportFailedSave();
}

Task LoginRun::LoadPlayer()
{
    PrefsData::DATA_USER player;
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Success) {
        co_await CancelWithMessage("TITLE_LOGIN_ERROR_PLAYER_DATA");
        co_return;
    }
    GameManager::UserDataSet(player);
    if (HttpDefine::GetDontCommunication())
        GameManager::TakeKeptCurrencies(player);
    PartyFile::Restore(GameManager::GetUserData());
    RebuildWorkingCopyIfUnreadable(player);

    if (const int userId = GameManager::GetUserData().UserID(); userId != GameManager::UserTempSave_UserID())
        GameManager::SaveUserTempData_UserID(userId);
}

Task LoginRun::AskNewPlayerForConsent()
{
    if (!GameDefine::beginCheck())
        co_return;
    co_await AskForConsent();
    if (!outcome)
        GameDefine::beginCheck() = false;
}

Task LoginRun::PrepareBundles()
{
    return _downloadPatch(EInitializeAsestBundle::Local);
}

Task LoginRun::_downloadPatch(EInitializeAsestBundle mode)
{
    Outcome<ContactResult> manifest;
    co_await GameManager::InitializeAssetBundle(mode, manifest.Setter());
    Check(*manifest);
    if (outcome)
        co_return;

    using FlowCacheDownloads::EDownloadType;
    const bool isLocal = mode == EInitializeAsestBundle::Local;
    Outcome<FlowCacheDownloads::Result> download;
    co_await FlowCacheDownloads::Execute({.downloadType = isLocal ? EDownloadType::All : EDownloadType::Select,
                                          .isDownloadUIManualClose = !isLocal,
                                          .isCheckMinimumDownload = true},
                                         download.Setter());
    if (download->state == FlowCacheDownloads::EResultState::Cancel)
        Cancel();
    else if (download->state == FlowCacheDownloads::EResultState::Error_Contact)
        outcome = {.state = EResultState::Contact_Error, .contactResult = download->contactResult};
}

Task LoginRun::LoadResidentResources()
{
    Outcome<ContactResult> load;
    co_await GameManager::LoadAssetBundleResidentResource(load.Setter());
    Check(load.ValueOr({}));
}

// The game's sound set needs only the prepared bundles, so it is switched to beside the steps after them, which need
// none of it: in series the switch's six frames or so came after the resident resources' three, before the title
// could fade. The title's own sounds stop as it starts; a login that fails after that gives them back at the title.
Task LoginRun::StartSwitchingSounds()
{
    soundSwitch = GameManager::StartTask(GameManager::ChangeSoundReference(false, soundChange.Setter()));
    return {};
}

// The switch ends before the login does, after another step's failure too: its dialogs have been answered then, and
// the title finds the sounds as the switch left them. A bank that is merely missing leaves the game playable, so only
// the player's answer to an error dialog ends the login; after another step's failure only an answer that quits the
// game still counts, as the player gave it last.
Task LoginRun::AwaitSwitchedSounds()
{
    if (soundSwitch)
        co_await soundSwitch;
    if (!soundChange)
        co_return;
    const ContactResult change = *soundChange;
    soundChange.Reset();
    using GameDefine::VQXErrorAction;
    if (!change.IsError() || change.errorAction == VQXErrorAction::None)
        co_return;
    if (!outcome || change.errorAction == VQXErrorAction::ApplicationQuit)
        outcome = {.state = EResultState::Contact_Error, .contactResult = change};
}

} // namespace VQX::Flow::FlowLogin
