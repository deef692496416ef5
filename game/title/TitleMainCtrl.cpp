/*
 * Drives the title menu as a chain of steps. `OnCreate` finds the widgets, and `StartUp` does the
 * first login check and loads sound and background, after which the menu opens for touches. The
 * start, refund and user data buttons merely set a _Ready step; `OnUpdate` sees it and starts the
 * matching task, which sets its _Main step first so that it starts once, and then goes back to
 * SelectMenu_Ready or on to the home screen. Steps are to be changed through `SetStep`, which
 * keeps the touch input in line.
 */
#include "game/title/TitleMainCtrl.h"

#include "engine/base/Files.h"
#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/define/Paths.h"
#include "game/core/run/DeviceInfo.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/UserTempSave.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/player/PlayerFile.h"
#include "game/network/HttpDefine.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/title/login/FlowLogin.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/ScreenPrefetch.h"
#include "game/ui/menu/web/ExternalBrowser.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/layout/RectTransformResizer.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Title {
namespace {

using GameDefine::VQXErrorAction;
using SoundDefine::ESECommonUI;

constexpr float LoginFadeOutSeconds = 1;
constexpr float RootFadeOutSeconds = 0.3f;
constexpr float WideBackgroundSide = 1580;

std::string _getVersionString()
{
    // User 12 gives "ID:12" with the version on the line below; for 0 the first line stays empty.
    const int userId = GameManager::UserTempSave_UserID();
    const std::string idText = userId != 0 ? fmt::format("ID:{0}", userId) : "";
    return idText + fmt::format("\nVersion:{0}", GameManager::GetApplicationVersion());
}

std::string _getUserDataString(const PrefsData::DATA_USER& player)
{
    return fmt::format("UserData更新:{0}", player.response_time);
}

} // namespace

VQX_COMPONENT(TitleMainCtrl, "VQX.Title.TitleMainCtrl");

void TitleMainCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // Comes before `SetUpButtons`, which reads this setting to decide which buttons are shown.
    HttpDefine::SetDontCommunication();
    SetStep(EStep::None);
    SetUpButtons();
    SetUpBackground();
    SetUpTexts();
}

void TitleMainCtrl::SetUpButtons()
{
    const auto bind = [this](std::string_view path, ESECommonUI sound, void (TitleMainCtrl::*handler)()) {
        const Ref<ButtonController> button = top_GO->Find<ButtonController>(path);
        button->SetPushCmnSEType(sound);
        button->SetPushCallback(Bind(this, handler));
        return button;
    };
    bind("anchor_se/ButtonSeApp", ESECommonUI::TapButton, &TitleMainCtrl::_pushRecommendedButton);
    mUIButton_StartButton = bind("anchor_touchToScreen/ButtonTTS", ESECommonUI::None, &TitleMainCtrl::_pushStartButton);
    mUIButton_Refund =
        bind("anchor_buttons/upper_left/ButtonRefund", ESECommonUI::TapButton, &TitleMainCtrl::_pushRefund);
    const Ref<ButtonController> fetchButton =
        bind("anchor_buttons/upper_left/ButtonUserDataGet", ESECommonUI::TapButton, &TitleMainCtrl::_pushUserData2);

    // Without contact to the server both buttons are hidden. `_updateFirstLoginStatus` decides on
    // the refund button once more, since a first login hides it too.
    const bool isContactOn = !HttpDefine::GetDontCommunication();
    mUIButton_Refund->SetActive(isContactOn);
    fetchButton->SetActive(isContactOn);
}

void TitleMainCtrl::SetUpBackground()
{
    mUIDefaultBGBack_Image = FindOrAdd<ImageController>(top_GO, "anchor_bg/Image_BG_00");
    mUIDefaultBGFront_Image = FindOrAdd<ImageController>(top_GO, "anchor_bg/Image_BG_01");
    mUIDownloadBG_Image = FindOrAdd<ImageController>(top_GO, "anchor_bg/Image_BG_Download_00");
    // Stays hidden until `_changeBG_Immediately` has a picture for it.
    mUIDownloadBG_Image->SetActive(false);
    mUICopyright_GO = top_GO->Find("anchor_se/Image_Copyright");
    mUICopyright_GO->SetActive(true);

    const auto resizer = mUIDefaultBGBack_Image->GetGameObject()->AddComponent<RectTransformResizer>();
    resizer->AddSettings({GameDefine::SCREEN_16_9_RATIO, Vector2(GameDefine::GAME_SCREEN_WIDTH)});
    resizer->AddSettings({GameDefine::SCREEN_2_0_RATIO, Vector2(WideBackgroundSide)});
    resizer->RefreshSize();
}

void TitleMainCtrl::SetUpTexts()
{
    mUIText_Version = top_GO->Find<TextController>("panel/anchor_version/text");
    mUIText_Version->SetText("");
    mUIText_UserData = top_GO->Find<TextController>("panel/anchor_version/text1");
    mUIText_UserData->SetText("");
    mUIText_UserData->SetActive(false);
}

Task TitleMainCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // Shown before the server check, so the version is readable even if that fails.
    mUIText_Version->SetText(_getVersionString());

    Outcome<ContactResult> check;
    co_await _updateFirstLoginStatus(check.Setter());
    // A failed check skips the music, the sound banks and the downloaded background, but unless
    // the error asks to quit, the menu still opens.
    if (check->IsError()) {
        if (check->errorAction == VQXErrorAction::ApplicationQuit)
            GameManager::ApplicationQuit();
        else
            SetStep(EStep::SelectMenu_Ready);
        co_return;
    }

    TitleSounds::PlayMusic();
    co_await sounds.RegisterBanks();
    if (!GameManager::UserTempSave_TitleBGImageURL().empty())
        co_await _changeBG_Immediately();

    SetStep(EStep::SelectMenu_Ready);
    // The title call is started and not awaited, so the menu can take touches while it plays.
    Start(sounds._titleCallPlay());
}

Task TitleMainCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // Also reached when a failed check kept `StartUp` from registering the banks.
    sounds.ReleaseBanks();
}

Task TitleMainCtrl::_changeBG_Immediately()
{
    mUIDownloadBG_Image->LoadImage_WWW(GameManager::UserTempSave_TitleBGImageURL(), true, false, false);
    co_await WaitWhile([this] { return mUIDownloadBG_Image->IsLoading(); });
    // On an error the default pictures stay, because they are switched off only after the new one
    // has loaded.
    if (mUIDownloadBG_Image->IsWWWError())
        co_return;

    mUIDownloadBG_Image->SetActive(true);
    mUIDownloadBG_Image->SetEnable(true);
    mUIDefaultBGBack_Image->SetEnable(false);
    mUIDefaultBGFront_Image->SetEnable(false);
    mUICopyright_GO->SetActive(false);
}

void TitleMainCtrl::SetStep(EStep step)
{
    _step = step;
    // Touches count in SelectMenu_Main alone, so a task that has taken over the step also keeps
    // the buttons from being pressed under it.
    SetRaycastEnable(step == EStep::SelectMenu_Main, false);
}

void TitleMainCtrl::OnUpdate()
{
    RefreshUserDataText();
    switch (_step) {
    case EStep::SelectMenu_Ready:
        // Undoes the `SetEnable(false)` of `_pushStartButton` when a failed login comes back here.
        mUIButton_StartButton->SetEnable(true);
        SetStep(EStep::SelectMenu_Main);
        break;
    case EStep::Login_Ready:
        Start(_procLogin());
        break;
    case EStep::Login_HomeStart_Ready:
        _procHomeStart();
        break;
    case EStep::Refund_Ready:
        Start(_proc_Refund());
        break;
    case EStep::UserDataReady:
        Start(_proc_GetUserData());
        break;
    // Steps without a case wait for a button or a running task; End is final.
    default:
        break;
    }
}

// A damaged player file is read once, not once a frame: it stays as it is until the player is fetched again.
void TitleMainCtrl::RefreshUserDataText()
{
    // A missing file leaves `isUserDataRead` false, so it is looked for again in every update
    // until it appears.
    if (userDataSetCheck || isUserDataRead || !Files::Exists(GameDefine::USER_DATA_PATH()))
        return;
    isUserDataRead = true;
    PrefsData::DATA_USER player;
    if (PrefsData::LoadUserData(player) != PrefsData::EResult::Success)
        return;
    mUIText_UserData->SetActive(true);
    mUIText_UserData->SetText(_getUserDataString(player));
    userDataSetCheck = true;
}

void TitleMainCtrl::_pushStartButton()
{
    // Stops a second push before the next update, which would play the sound again and set the
    // step once more.
    if (_step != EStep::SelectMenu_Main)
        return;
    TitleSounds::PlayStart();
    SetStep(EStep::Login_Ready);
    mUIButton_StartButton->SetEnable(false);
}

void TitleMainCtrl::_pushRecommendedButton()
{
    Menu::OpenInBrowser(GameManager::GetResidentText("TITLE_RECOMMENDED_URL"));
}

void TitleMainCtrl::_pushRefund()
{
    SetStep(EStep::Refund_Ready);
}

void TitleMainCtrl::_pushUserData2()
{
    SetStep(EStep::UserDataReady);
}

Task TitleMainCtrl::_procLogin()
{
    SetStep(EStep::Login_Main);
    Outcome<Flow::FlowLogin::Result> login;
    co_await Flow::FlowLogin::Execute(login.Setter());

    if (login->state == Flow::FlowLogin::EResultState::Success) {
        // Home's loads, and the changed tables it asks the server for, need the second of the fade no more than the
        // player does.
        Menu::PrefetchScreen(MenuDefine::EMenuType::Home);
        GameManager::UpdateMasterDataAhead();
        co_await GameManager::FadeOut(LoginFadeOutSeconds);
        SetStep(EStep::Login_HomeStart_Ready);
    } else if (login->contactResult.errorAction == VQXErrorAction::ApplicationQuit) {
        GameManager::ApplicationQuit();
    } else {
        // The step changes only after the sounds are back, so until then no button reacts.
        co_await sounds.ComeBack();
        SetStep(EStep::SelectMenu_Ready);
    }
}

void TitleMainCtrl::_procHomeStart()
{
    // No wait lies between these steps, so `OnUpdate` never sees Login_HomeStart_Main, and End has
    // no case there, which keeps the move to the home screen from being requested twice.
    SetStep(EStep::Login_HomeStart_Main);
    GameManager::GotoMenuPart({.startMenuType = MenuDefine::EMenuType::Home}, RootFadeOutSeconds);
    SetStep(EStep::End);
}

} // namespace VQX::Title
