#include "game/app/Hub.h"

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/InputLock.h"
#include "game/core/run/NeverSleep.h"
#include "game/core/run/ResidentSounds.h"
#include "game/core/run/Session.h"
#include "game/core/run/Touches.h"
#include "game/core/save/Config.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/save/SaveFile.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/player/DataStore.h"
#include "game/network/AutoSignIn.h"
#include "game/network/HttpManager.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"
#include "game/resources/resident/ResidentResources.h"
#include "game/title/platform/Notifications.h"
#include "game/title/platform/Pelko.h"
#include "game/ui/menu/InputHolds.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/LetterBox.h"
#include "game/ui/overlays/ProgressOverlays.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/SceneLoading.h"
#include "game/ui/scenes/SceneRootBridge.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/Resolution.h"

#include <array>

namespace VQX::GameManager {
namespace {

struct State {
    Ref<Hub> instance;
    std::string firstRootTag = RootTag::Title;
};

PerRun<State> state;

void _initRandomSeed()
{
    Random::SetSeed(static_cast<int>(WallClock::Now().Ticks()));
}

void UpdateNeverSleep()
{
    SetNeverSleep(ENeverSleep::Download, AssetBundleManager::IsAnyLoading());
}

// From white: the title fades itself in. Nothing has been let go before the first root for it to unload, and the
// frame of looking would only keep the first logo waiting.
Task EnterFirstRoot(std::string rootTag)
{
    co_await SceneRootBridge::Instance()->ChangeRoot({.rootTag = rootTag,
                                                      .fadeOutTime = 0,
                                                      .fadeOutColor = Color::White(),
                                                      .fadeInColor = Color::White(),
                                                      .isIgnoreUnloadUnuseAssets = true});
}

} // namespace

VQX_COMPONENT(Hub, "VQX.GameManager.Hub");

Ref<Hub> Instance()
{
    return state->instance;
}

void SetFirstRootTag(std::string rootTag)
{
    state->firstRootTag = std::move(rootTag);
}

void Hub::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, touchEffect, swipeEffect);
}

void Hub::OnCreate()
{
    if (state->instance) {
        DestroyComponent();
        return;
    }
    state->instance = this;
    SetHubObject(GetGameObject());
    PrefsData::RemoveUnfinishedSaves();
    LoadConfig();
    LoadUserTempData();
    _applyQuality();
    SetupResolution();
    SetNeverSleep(ENeverSleep::Boot, true);
}

void Hub::OnStart()
{
    Log::Info("================ Gamemanager Start ================");
    _init();
    WhitenForTheTitle();
    Start(_startUp());
}

// The title begins under white, but only once the residents are ready and its root has loaded, two frames on. Whitened
// from the first frame, the window's first picture is that white rather than a frame of black, and the frames that
// load beneath it follow at once, where the black was paced as a picture of its own that the white then waited out.
void Hub::WhitenForTheTitle()
{
    if (state->firstRootTag == RootTag::Title)
        FadeStartEx(0, Color::White());
}

void Hub::_init()
{
    Application::SetTargetFrameRate(targetFrameRate);
    _initRandomSeed();
    InitDataStore();
    InitScene();
    InitInput(GetGameObject(), touchEffect, swipeEffect);
    LoadNewItem();
    InitPelko();
    InitCameras();
    InitEventSystem();
    EventSystem::SetUntakenPressWatcher(LogUntakenPress);
    InitFade();
    RegisterAssetBundleManagerFunc();
    mbInit = true;
}

// The overlays, the resident resources and the sound files need nothing of one another, and each waits for a frame
// or more of loading: together they are ready in the frames of the longest, where one after another they kept the
// first logo waiting for the sum.
Task Hub::PrepareResidents()
{
    const std::array preparations = {Start(Init_LoadingUI()),   Start(Init_ContactLoadingUI()),
                                     Start(Init_LetterBoxUI()), Start(LoadLocalResidentResource()),
                                     Start(Init_DashBoard()),   Start(ExtractObbDatasets())};
    for (const TaskHandle& preparation : preparations)
        co_await Wait(preparation);
}

Task Hub::_startUp()
{
    co_await PrepareResidents();
    HttpManager::SetBaseUrlsFromSettings();
    SetNeverSleep(ENeverSleep::Boot, false);
    isStartedUp = true;

    if (!state->firstRootTag.empty())
        co_await EnterFirstRoot(state->firstRootTag);
}

void Hub::OnUpdate()
{
    UpdateDataStore();
    UpdateInput();
    UpdateConntactLoadingUI();
    UpdateLoadingUI();
    UpdateDownloadingUI();
    UpdateTipsLoadingUI();
    UpdateNeverSleep();
}

void Hub::UpdateDataStore()
{
    if (IsLogined() && !nowPause && !isPauseCalcLocalTimeFrame)
        GetUserData().UpdateLocalTimeAndStamina(Time::UnscaledDelta());
    isPauseCalcLocalTimeFrame = false;
}

void Hub::OnPause(bool paused)
{
    if (std::exchange(nowPause, paused) == paused)
        return;
    if (paused)
        Pause();
    else
        Resume();
}

void Hub::Pause()
{
    applicationPauseSystemTime = WallClock::Now();
    SetNotifications();
}

void Hub::Resume()
{
    ClearNotifications();
    const TimeSpan away = WallClock::Now() - std::exchange(applicationPauseSystemTime, {});
    if (IsLogined()) {
        GetUserData().UpdateLocalTimeAndStamina(away.TotalSeconds());
        isPauseCalcLocalTimeFrame = true;
    }
    // Its release may have come while the game was away.
    if (const Ref<ButtonController> held = InputBtnCtrl().As<ButtonController>())
        held->ResetButton();
}

void Hub::OnQuit()
{
    StopAutoSignInUnlessSignedIn();
    SetNotifications();
}

void Hub::OnLowMemory()
{
    Start(UnloadUnusedAssets());
}

} // namespace VQX::GameManager
