/*
 * Runs the home screen from its loading to its idle state. OnCreate wires the scene's parts.
 * StartUp contacts the server, loads the voices and the character and plays the entry animation;
 * EndStartUp then chooses between the title and the arrival. OnUpdate launches the arrival through
 * isStartEvent, and StartEvent may give way to a tutorial, a forced story or a review request
 * before FinishArrival hands the screen to the player. From then on OnUpdate drives the idle
 * voice, the balloon, the button lock and the hiding of the interface, all of which isOpenProcess
 * holds back until that point.
 */
#include "game/menus/home/MenuHome.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Input.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"
#include "game/core/HubConstants.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Voice.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/home/HomeVoice.h"
#include "game/data/wire/menus/StoryRecords.h"
#include "game/menus/home/HomeReports.h"
#include "game/menus/information/InformationPages.h"
#include "game/network/HttpDefine.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/units/UIUnitHomeGfx.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/overlays/MenuDashBoard.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuHome, "VQX.Menu.MenuHome");

namespace {

using GameDefine::EHomeVoiceEventTiming;
using MenuDefine::EMenuType;

constexpr const char* InState = "Animation_Home_In";
constexpr float IdleVoiceSeconds = 60;
constexpr float TutorialSettleSeconds = 0.5f;
constexpr int ButtonLockFrames = 3;
constexpr int MonthsInYear = 12;

// The names are those of objects below Asset_QuestButtonSets, so a button renamed in the scene
// must be renamed here too. SetUpLargeButtons also looks up the first name by itself.
constexpr std::pair<const char*, EMenuType> LargeButtons[] = {
    {"Button_questButton_quest", EMenuType::Quest_Move},
    {"Button_KigaePose", EMenuType::KigaePose},
    {"Button_Kigae_Select", EMenuType::Kigae_Select},
    {"Button_CardList", EMenuType::CardList},
};

std::shared_ptr<UserUnitCardData> Favourite()
{
    return GameManager::GetUserData().UnitCardSack().GetFavoriteData();
}

int ThisMonth()
{
    return GameManager::GetUserData().LocalNowTime().Month();
}

std::string CommonBank(const std::string& characterID)
{
    return characterID + "_HOME_COMMENT_COMMON";
}

// The month is padded to two digits: month 3 gives a name ending in _MONTH_03, month 12 one ending
// in _MONTH_12.
std::string MonthBank(const std::string& characterID, int month)
{
    return fmt::format("{}_HOME_COMMENT_MONTH_{:02}", characterID, month);
}

// The favourite's greetings: those of every day, of the month and of the next, since the month may turn while the
// screen is up. None before the link tutorial has ended.
std::vector<std::string> VoiceBanks(int month)
{
    const std::shared_ptr<UserUnitCardData> favourite = Favourite();
    if (!favourite || !TutorialManager::Instance()->IsLinkEnd())
        return {};
    const std::string who = favourite->CharacterMasterID_FromMaster();
    // The remainder wraps the year: month 11 gives 11 % 12 + 1 = 12, and month 12 gives 0 + 1 = 1.
    return {CommonBank(who), MonthBank(who, month), MonthBank(who, month % MonthsInYear + 1)};
}

bool IsTutorialSkipped()
{
    return Preferences::GetInt(GameManager::TutorialSkipFlag) == 1;
}

// An outcome that holds no value has not failed. StartEvent relies on this when no review was
// asked for and its outcome was therefore not set.
bool HasFailed(const Outcome<ContactResult>& result)
{
    return result && result->IsError();
}

} // namespace

void MenuHome::OnCreate()
{
    MenuScene::OnCreate();
    GameManager::GetUserData().UnitCardSack().FavoriteIndexClear();
    // ThisMonth reads this clock, so it has to be set before StartUp chooses the voice banks.
    GameManager::GetUserData().SetLocalNowTime(WallClock::Now());

    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    root->statusBarModeChange(StatusType::Home);
    root->SetStatusBarType({.buttonType = ERightButtonType::Menu, .activReturnButton = false});

    // The set-up methods below search beneath this animator, so it must be found before they run.
    top_Animator = Find<Animator>("anchor_home/anim_home");
    top_Animator->SetEnabled(true);
    SetUpNoticeButton();
    SetUpCharacter();
    SetUpLargeButtons();
    SetUpMenuBar();
    // _playEventVoice and OnUpdate rely on the window having been made here.
    message_Window.emplace(*top_Animator->Find("anim_lines"));
    if (const Ref<GameObject> information = top_Animator->Find("Asset_Info"))
        information->SetActive(false);
    CollectHideUIList();

    if (IsTutorialSkipped())
        TutorialManager::Instance()->CheckTrigger(SceneTrigger::TUTORIAL_SKIP);
}

void MenuHome::SetUpNoticeButton()
{
    const Ref<ButtonController> noticeButton = top_Animator->Find<ButtonController>("notice_button");
    if (HttpDefine::GetDontCommunication())
        noticeButton->SetActive(false);
    else
        noticeButton->SetPushCallback(Bind(this, &MenuHome::_pushBannerButton));
}

void MenuHome::SetUpCharacter()
{
    unitHomeGfx = FindOrAdd<UIUnitHomeGfx>(top_Animator, "Asset_chara");
    unitHomeGfx->Button()->SetDownStartCallback(Bind(this, &MenuHome::OnCharacterDown));
    unitHomeGfx->Button()->SetPushCallback(Bind(this, &MenuHome::OnCharacterPush));
}

void MenuHome::SetUpLargeButtons()
{
    const Ref<GameObject> buttons = top_Animator->Find("Asset_QuestButtonSets");
    for (const auto& [name, destination] : LargeButtons)
        buttons->Find<ButtonController>(name)->SetPushCallback(Bind(this, &MenuHome::OnPushLargeButton, destination));

    const Ref<GameObject> quest_Button = buttons->Find("Button_questButton_quest");
    questButtonEvent_Image = quest_Button->Find<ImageController>("anim_Event_Balloon_01/Image_Base");
    quest_Button->GetOrAddComponent<AdventureButtonReceiver>()->LabelID = TutorialLabel::BTN_RCV_HOME_QUEST;
}

// Each small button names the menu it opens in its label, so that a new way in is a line of the scene.
void MenuHome::SetUpMenuBar()
{
    for (const Ref<ButtonController>& button :
         top_Animator->Find("Asset_MenuButtons")->GetComponentsInChildren<ButtonController>()) {
        // The label has to spell a value of EMenuType. A button whose label does not is logged and
        // gets no callback from here, and the loop goes on with the rest.
        const std::optional<EMenuType> destination = ParseEnum<EMenuType>(button->Label());
        if (destination)
            button->SetPushCallback(Bind(this, &MenuHome::OnPushLargeButton, *destination));
        else
            Log::Error("home: the menu button {0} names no menu", button->GetGameObject()->Name());
    }
}

void MenuHome::CollectHideUIList()
{
    for (const char* path : {"notice_button", "Asset_MenuButtons", "Asset_QuestButtonSets", "anim_lines/Asset_lines"})
        hideUIList.push_back(FindOrAdd<CanvasGroup>(top_Animator, path));
    // The status bar belongs to the menu root but fades along with this screen's own parts.
    hideUIList.push_back(MenuSceneCtrl::Instance()->StatusBar()->GetGameObject()->GetOrAddComponent<CanvasGroup>());
}

// Switches the screen's raycasts and the status bar's home button together. StartUp turns input
// off, and it comes back in FinishArrival, at the start of a tutorial, or on the way to the title
// in EndStartUp.
void MenuHome::SetInputEnable(bool isEnabled)
{
    SetRaycastEnable(isEnabled, false, true);
    ctrl->StatusBar()->HomeButton()->SetEnable(isEnabled);
}

Task MenuHome::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    SetInputEnable(false);
    isOpenProcess = true;

    // Copies of an Outcome share one result: the steps below take it by value, and what they set
    // is seen here and by the guard.
    const Result result;
    // Runs on each way out of StartUp, the early return after a failure included, so that what
    // follows is decided in one place.
    const ScopeExit end([this, result] { EndStartUp(result.ValueOr({})); });

    co_await ContactServer(result);
    if (!HasFailed(result))
        co_await LoadVoiceBanks(result);
    if (HasFailed(result))
        co_return;

    co_await LoadCharacter();
    ShowEventBalloon();
    hideTimer.SetMode(GameManager::LoadConfig().homeMenuHideMode);
    co_await OpenAnimation();
}

// Stops at the first failure.
Task MenuHome::ContactServer(Result result)
{
    // Each call that is made replaces the outcome of the one before. A story report without a
    // story sets nothing, and the earlier success then stands.
    co_await GameManager::UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter());
    if (!HasFailed(result))
        co_await GameManager::UpdateSoundMasterDataWithNeedUpdateCheck(false, result.Setter());
    if (!HasFailed(result))
        co_await HomeReports::_checkHomeAdventureEnd(result.Setter());
    if (!HasFailed(result))
        co_await HomeReports::_checkForcedAdventureEnd(result.Setter());
}

Task MenuHome::LoadVoiceBanks(Result result)
{
    for (const std::string& bank : VoiceBanks(ThisMonth()))
        resourceLoader.RequestLoadElem(ResourceLoader::EElemType::SoundBank, bank + ".acb",
                                       SoundDefine::CreateBundleName(bank), bank + ".acb");
    co_await resourceLoader.PrefetchAndLoadAssetBundle(result.Setter());
}

// Needs no instance, so it can run before the screen exists. The bundle names must be formed as in
// LoadVoiceBanks, or the early loading would fetch bundles that the screen does not ask for.
std::vector<Menu::PrefetchedAsset> MenuHome::AssetsToPrefetch()
{
    std::vector<Menu::PrefetchedAsset> assets;
    // The player's clock is set to the wall clock's as the screen is made.
    for (const std::string& bank : VoiceBanks(WallClock::Now().Month()))
        assets.push_back({.bundleName = SoundDefine::CreateBundleName(bank)});
    for (const UIUnitHomeGfx::Picture& picture : UIUnitHomeGfx::PicturesOf(Favourite())) {
        assets.push_back({.bundleName = picture.bundleName,
                          .assetName = picture.imageName,
                          .type = AssetType::Of<ResourceImage>(),
                          .extension = std::string(ImageAssetController::AssetExtension)});
    }
    return assets;
}

Task MenuHome::LoadCharacter()
{
    unitHomeGfx->SetData(Favourite());
    // Waiting here keeps OpenAnimation from fading in before the character's art is loaded.
    co_await unitHomeGfx->AwaitLoaded();
}

void MenuHome::ShowEventBalloon()
{
    const std::string url = GameManager::GetMasterStr_Url("HOME_QUEST_BTN_EVENT_IMG");
    questButtonEvent_Image->SetEnable(!url.empty());
    if (!url.empty())
        questButtonEvent_Image->LoadImage_WWW(url, true, true, false);
}

Task MenuHome::OpenAnimation()
{
    SetIsStartUpEndFadeIn(false);
    // The fade is started but not awaited, so it runs while the entry animation plays. The method
    // ends with the animation.
    GameManager::StartTask(GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME));
    top_Animator->Play(InState);
    co_await WaitForAnimatorPlay(top_Animator, InState);
}

void MenuHome::EndStartUp(const ContactResult& result)
{
    GameManager::GetUserData().ClearRaidData();
    GameManager::GetUserData().ClearPrepareReceiveQuestData();

    // Only an error that asks for the title ends the visit here. Other errors go on to the arrival
    // as a success does, but leave the loading tips open at this point.
    if (result.IsError() && result.errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        // FinishArrival will not run on this path, so the opening state is ended and input given
        // back here.
        isOpenProcess = false;
        SetInputEnable(true);
        ctrl->RequestReturnTitle();
        GameManager::DashBoard()->SetIsRun(true);
        return;
    }
    if (result.IsSuccess())
        GameManager::CloseTipsLoadingUI();
    // StartUp is still being left at this moment, so only a flag is set; the next OnUpdate starts
    // the arrival.
    isStartEvent = true;
}

Task MenuHome::CleanUp(SceneArgs arguments)
{
    // The status bar outlives this screen.
    ShowInterface(1, true);
    if (unitHomeGfx)
        unitHomeGfx->KeepArt();
    co_await MenuScene::CleanUp(std::move(arguments));
    co_await resourceLoader.UnLoadAll();
}

Task MenuHome::StartEvent()
{
    if (TutorialManager::Instance()->CheckTrigger(SceneTrigger::HOME)) {
        co_await WaitWhile([] { return TutorialManager::Instance()->IsSceneLoading(); });
        co_await WaitSeconds(TutorialSettleSeconds);
        // The player needs input for the lesson, so it comes back now and not only in
        // FinishArrival. If the link tutorial has not ended, the arrival stops below with
        // isOpenProcess still true.
        SetInputEnable(true);
        if (!TutorialManager::Instance()->IsLinkEnd())
            co_return;
        co_await WaitForTutorial();
    }
    // A story that takes the screen, or a skipped tutorial, leaves out FinishArrival.
    // isOpenProcess then stays true, and with it the idle voice and the hiding of the interface
    // stay off.
    if (StartForcedStory() || IsTutorialSkipped())
        co_return;

    const Result review;
    if (GameManager::GetUserData().ReviewInduction() == static_cast<int>(HomeReports::ReviewInduction::Start))
        co_await HomeReports::AskForReview(review.Setter());
    if (HasFailed(review))
        ctrl->RequestReturnTitle();
    else
        FinishArrival();
}

Task MenuHome::WaitForTutorial()
{
    // A very short lesson is over already, and would never call back.
    if (!TutorialManager::Instance()->IsRun())
        co_return;

    const Outcome<bool> hasEnded;
    // Must be in place before the wait begins. It is removed afterwards, so that the end of a
    // later lesson does not reach this finished task.
    TutorialManager::Instance()->endCallBack = hasEnded.SetterOf(true);
    co_await hasEnded;
    TutorialManager::Instance()->endCallBack = nullptr;
}

// Whether a forced story has the screen now.
bool MenuHome::StartForcedStory()
{
    UserData& player = GameManager::GetUserData();
    if (player.PlayForcedAdvData) {
        // Records the story as the one being played. At the next start-up of this screen
        // HomeReports::_checkForcedAdventureEnd finds it, reports it and clears both records.
        player.PlayForcedAdv = player.PlayForcedAdvData;
        RequestChangeRoot({.rootTag = RootTag::Adventure,
                           .fadeOutTime = MenuDefine::SCREEN_FADE_TIME,
                           .fadeOutColor = {0, 0, 0, 0},
                           .startUpArg = {player.PlayForcedAdv->adventure_script_id01, std::string(RootTag::Menu)}});
    }
    // Also true when PlayForcedAdv was already set without new data; no story is started then, but
    // the arrival stops all the same.
    return player.PlayForcedAdv != nullptr;
}

void MenuHome::FinishArrival()
{
    GameManager::DashBoard()->SetIsRun(!IsTutorialSkipped());
    // _playEventVoice returns at once while this is false, so it has to be set before the
    // greeting.
    playVoiceEvent = true;
    _playEventVoice(EHomeVoiceEventTiming::TransHome);
    GameManager::SetIsLoadingScene(false);
    GameManager::ReleaseInputBtn();
    SetInputEnable(true);
    isOpenProcess = false;
}

void MenuHome::OnUpdate()
{
    // The exchange clears the flag as it reads it, so the arrival starts once for each time the
    // flag is set. The test must stand before the one on isOpenProcess, which is still true at
    // this point.
    if (std::exchange(isStartEvent, false)) {
        Start(StartEvent());
        return;
    }
    if (isOpenProcess)
        return;

    UpdateIdleVoice();
    message_Window->Update();
    UpdateButtonLock();
    HideUIUpdate();
}

void MenuHome::_playEventVoice(EHomeVoiceEventTiming timing)
{
    if (!playVoiceEvent)
        return;
    // Reset before the look-ups, so that without a favourite or a fitting line the idle voice
    // tries again after a further 60 seconds and not in the next frame.
    voiceEventPassageTime = 0;

    const std::shared_ptr<UserUnitCardData> favourite = Favourite();
    if (!favourite)
        return;
    const std::string who = favourite->CharacterMasterID_FromMaster();
    const std::shared_ptr<MASTER_DATA_VOICE> line = GameManager::GetPlayVoiceMaster(who, timing);
    if (!line)
        return;

    message_Window->OpenMassageWindow(line->VoiceWord());
    // The month is read when the line is played. A screen loaded in January and still up in
    // February finds its bank, because VoiceBanks asked for the following month as well.
    const std::string bank = line->VoiceEventType() == "Season" ? MonthBank(who, ThisMonth()) : CommonBank(who);
    if (SoundManager::IsPlayCh(SoundManager::CH_VOICE))
        SoundManager::StopSound(SoundManager::CH_VOICE);
    SoundManager::PlaySound(bank, line->VoiceMasterID(), SoundManager::CH_VOICE);
}

void MenuHome::UpdateIdleVoice()
{
    if (!playVoiceEvent)
        return;
    voiceEventPassageTime += Time::Delta();
    // The time counts from the last attempt at a line of any timing. A touch after 50 seconds thus
    // puts the idle line off until about 110.
    if (voiceEventPassageTime >= IdleVoiceSeconds)
        _playEventVoice(EHomeVoiceEventTiming::TimeElapsed);
}

void MenuHome::UpdateButtonLock()
{
    // After a push the counts 1, 2 and 3 keep the lock, and the update that reaches 4 releases it.
    if (nowButtonPush && ++lockedFrames > ButtonLockFrames) {
        lockedFrames = 0;
        nowButtonPush = false;
    }
}

void MenuHome::HideUIUpdate()
{
    // The timer stands still while the menu root is busy or the jump menu is open, so the
    // interface does not fade under them.
    if (!ctrl || ctrl->IsBusy() || ctrl->StatusBar()->JumpMenu()->IsOpen())
        return;

    const bool wasShown = hideTimer.IsShown();
    hideTimer.Advance(Time::Delta(), Input::PointerHeld());
    // Skipped only when the interface was shown both before and after the step. Testing the new
    // state alone would miss the frame in which it comes back, leaving it faded and deaf to
    // touches.
    if (!wasShown || !hideTimer.IsShown())
        ShowInterface(hideTimer.Alpha(), hideTimer.IsShown());
}

void MenuHome::ShowInterface(float alpha, bool takesTouches)
{
    top_Animator->SetEnabled(takesTouches);
    for (const Ref<CanvasGroup>& group : hideUIList) {
        if (!group)
            continue;
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(takesTouches);
    }
}

void MenuHome::OnPushLargeButton(EMenuType destination)
{
    // Large and small buttons share this lock, so when two are pushed at nearly the same time the
    // first one wins and the second is dropped.
    if (!std::exchange(nowButtonPush, true))
        ctrl->RequestChangeMenu(destination);
}

void MenuHome::OnCharacterDown()
{
    // Remembered when the finger goes down, because the timer is told of a held pointer and may
    // have brought the interface back by the time the push arrives. OnCharacterPush would then
    // take a touch meant to wake the screen for one on the character.
    isWakingTouch = !hideTimer.IsShown();
}

void MenuHome::OnCharacterPush()
{
    if (hideTimer.IsShown() && !isWakingTouch)
        _playEventVoice(EHomeVoiceEventTiming::CharacterTouch);
}

// The menu root switches its input off for as long as the page is up.
void MenuHome::_pushBannerButton()
{
    ShowInformationPage(InformationPage::Notice);
}

} // namespace VQX::Menu
