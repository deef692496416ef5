/*
 * Brings the menu root up and down, and decides when the screens may hear touches. Start-up loads
 * the common resources, then the status bar and the effect layer, then starts the first screen; a
 * failed load leads back to the title instead. After that, a request only sets a step, and the
 * next update turns it into a running task. The step and the change task together make the root
 * busy, and clean-up stops that task before it releases what the task uses.
 */
#include "game/ui/menu/MenuSceneCtrl.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Camera.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/data/player/UserData.h"
#include "game/data/records/nest/NestInvData.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/menu/FirstScreen.h"
#include "game/ui/menu/MenuBGCtrl.h"
#include "game/ui/menu/MenuCommonEffect.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/ScreenPrefetch.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ResourceImagePool.h"

// The root's life and its input switches. Changes of screen are in MenuNavigation.cpp, and what screens can ask of
// the root is in MenuServices.cpp.
namespace VQX::Menu {
namespace {

PerRun<Ref<MenuSceneCtrl>> instance;

Task ReleasePooledImages()
{
    const Ref<ResourceImagePool> pool = ResourceImagePool::Instance();
    // Images are unregistered only once no download is pending. With no pool the wait ends at
    // once.
    co_await WaitWhile([&pool] { return pool && pool->NowDownloadRequestCount() > 0; });
    if (pool)
        pool->UnRegisterResourceImageAll();
}

// What the title loaded ahead for the first screen is let go once that screen is open and holds its own, or has
// failed to open.
Task HandingOverPrefetch(Task opening)
{
    // Runs however the opening ends. CleanUp calls EndPrefetch too, so it can run twice for one
    // root.
    const ScopeExit handOver(EndPrefetch);
    co_await std::move(opening);
}

// The raycasters of the screen tree and of the status bar's, after a change of the root's switch or mode.
void RefreshTouches(const Ref<MenuScene>& screen, const Ref<MenuStatusBar>& statusBar)
{
    if (screen)
        screen->RefreshRaycaster(true);
    if (statusBar)
        statusBar->RefreshRaycaster(true);
}

} // namespace

VQX_COMPONENT(MenuSceneCtrl, "VQX.Menu.MenuSceneCtrl");

ENUM_NAMES(MenuSceneCtrl::EStep, None, StartUp, RequestWait, ChangeMenu_Ready, ChangeMenu_Main,
           ChargeZelvoMoneyFlow_Ready, ChargeZelvoMoneyFlow_Main, EndCtrl, ChangeHierarchy_Ready, ChangeHierarchy_Main,
           BackHierarchy_Ready, BackHierarchy_Main, Dialog_Open)

MenuSceneCtrl::MenuSceneCtrl() : resourceLoader(std::make_unique<ResourceLoader>()) {}

// Defined here because the header only forward-declares the classes that the unique_ptr members
// must delete.
MenuSceneCtrl::~MenuSceneCtrl() = default;

Ref<MenuSceneCtrl> MenuSceneCtrl::Instance()
{
    return *instance;
}

void MenuSceneCtrl::OnCreate()
{
    // A second root removes itself before it touches the shared instance, the button test or the
    // background.
    if (Instance()) {
        DestroyComponent();
        return;
    }
    *instance = this;
    // Looks the root up at each press instead of capturing it; with no root, buttons are not
    // blocked.
    ButtonController::SetBusyTest([] { return Instance() && Instance()->BlocksButtons(); });

    bgCtrl = std::make_unique<MenuBGCtrl>(*GetGameObject());
    bgCtrl->SetTargetCamera(GameManager::UICamera());
    bgCtrl->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_BG);
    bgCtrl->SetVisibleBG(false);
    bgCtrl->RefreshSize();
}

void MenuSceneCtrl::OnUpdate()
{
    // _procChangeMenu begins by setting ChangeMenu_Main, which keeps the next update from starting
    // the same request again.
    if (step == EStep::ChangeMenu_Ready)
        changeTask = Start(_procChangeMenu(requestChangeMenuOpt));
    else if (step == EStep::ChargeZelvoMoneyFlow_Ready)
        Start(_procChargeZelvoMoneyFlow());
}

Task MenuSceneCtrl::StartUp(SceneArgs arguments)
{
    Log::Info("MenuPart:Root:START");
    step = EStep::StartUp;
    co_await SceneNode::StartUp(arguments);

    GameManager::GetNestInvData().Clear();
    windowOpenSubscription = GameManager::RegistSystemWindowOpenEvent(Bind(this, &MenuSceneCtrl::OnSystemWindowOpen));
    windowCloseSubscription =
        GameManager::RegistSystemWindowCloseEvent(Bind(this, &MenuSceneCtrl::OnSystemWindowClose));
    co_await WaitWhile(GameManager::IsFadeRunning);

    // Handed on by value but read here after each load, so this relies on copies of an Outcome
    // sharing one result.
    Outcome<ContactResult> failure;
    co_await LoadCommonResource(failure);
    if (!failure)
        co_await LoadSharedLayers(failure);
    // A change of screen uses the menu table, the status bar and the effect layer, so it must not
    // start without them. It is started, not awaited: StartUp can end before the first screen is
    // open.
    if (!failure)
        OpenFirstScreen(ArgOr<MenuSceneCtrlSettings>(arguments, 0).startMenuType);

    GameManager::GetUserData().ClearPrepareReceiveQuestData();
    if (failure)
        RequestReturnTitle();
}

Task MenuSceneCtrl::LoadCommonResource(Outcome<ContactResult> failure)
{
    resourceLoader->RequestLoadElem(ResourceLoader::EElemType::ResourceSet, MenuDefine::CMN_RESOURCE_NAME,
                                    MenuDefine::CMN_RESOURCE_BUNDLE, MenuDefine::CMN_RESOURCE_NAME);
    co_await resourceLoader->PrefetchAndLoadAssetBundle(failure.Setter());
    if (!failure)
        infoTable = resourceLoader->GetDataAsset<MenuSceneRootTableAsset>(MenuDefine::CMN_MENU_TABLE_NAME);
}

Task MenuSceneCtrl::LoadSharedLayers(Outcome<ContactResult> failure)
{
    co_await LoadChildScene<MenuStatusBar>(
        {.assetName = "statusBar",
         .addComponentObjectName = "Canvas_StatusBar",
         .loadedChildSceneCallback =
             Adopting(GameDefine::RENDER_SORT_ORDER_MENU_STATUS_BAR, &MenuSceneCtrl::AdoptStatusBar)},
        false, failure.Setter());
    if (failure)
        co_return;

    co_await LoadChildScene<MenuCommonEffect>(
        {.assetName = "Cmn_Effect",
         .addComponentObjectName = "Canvas_Cmn_Effect",
         .loadedChildSceneCallback =
             Adopting(GameDefine::RENDER_SORT_ORDER_MENU_COMMON_EFFECT, &MenuSceneCtrl::AdoptCommonEffect)},
        false, failure.Setter());
    // A load can end without an error and still yield nothing, as Adopting skips a node that is
    // not a MenuScene and AdoptCommonEffect gets none from another class. That counts as a failure
    // too.
    if (!failure && !(statusBar && commonEffect))
        failure.Set({});
}

SceneNode::DelegateLoadedChildScene MenuSceneCtrl::Adopting(int sortOrder, Adopter adopt)
{
    return Bind(this, [=](MenuSceneCtrl& root, const std::string&, const std::string&, Ref<SceneNode> node) {
        const Ref<MenuScene> screen = node.As<MenuScene>();
        if (!screen)
            return;
        // The root, camera and order are set before the adopter runs, so it gets a screen that is
        // ready to use.
        screen->SetCtrl(&root);
        screen->SetTargetCamera(GameManager::UICamera());
        screen->SetSortOrder(sortOrder);
        (root.*adopt)(screen);
    });
}

void MenuSceneCtrl::AdoptCommonEffect(Ref<MenuScene> screen)
{
    commonEffect = screen.As<MenuCommonEffect>();
}

void MenuSceneCtrl::OpenFirstScreen(EMenuType startMenuType)
{
    FirstScreen first = ChooseFirstScreen(startMenuType);
    // AddHistory inserts at the front, so the last type listed is the first that "back" returns
    // to: A, B is stored as B, A.
    for (const EMenuType type : first.history)
        AddHistory({.menuType = type});
    // Started directly, since the step is still StartUp and an ordinary request would be refused
    // as busy.
    changeTask = Start(HandingOverPrefetch(
        _procChangeMenu({.menuType = first.menuType, .isAddHistory = true, .inArg = std::move(first.startUpArg)})));
}

Task MenuSceneCtrl::CleanUp(SceneArgs arguments)
{
    // A screen can leave the menus in its start-up, or in the midst of a change.
    changeTask.Stop();
    EndPrefetch();
    // From here on the root counts as busy, so requests for another screen are refused.
    step = EStep::EndCtrl;

    co_await SceneNode::CleanUp(std::move(arguments));
    co_await resourceLoader->UnLoadAll();
    co_await menuVoice.Unload();
    GameManager::UnRegistSystemWindowOpenEvent(windowOpenSubscription);
    GameManager::UnRegistSystemWindowCloseEvent(windowCloseSubscription);
    co_await ReleasePooledImages();
    infoTable = {};
    bgCtrl->UnLoadBG();
    Log::Info("MenuPart:Root:EXIT");
}

void MenuSceneCtrl::RequestReturnTitle()
{
    // Only the first call goes through. A change under way reads this flag and ends early.
    if (!std::exchange(isRequestReturnTitle, true))
        GameManager::ReturnTitle();
}

// If a change of screen turns the switch off and a system window then opens, false is saved. When
// the change ends under the window, its true replaces the saved value while the switch stays off,
// and closing the window turns it on.
void MenuSceneCtrl::SetIsRaycaterEnable(bool isEnabled)
{
    // Under a window the screens stay deaf, and the latest wish holds once it has closed.
    if (isBusyButtonPushDisableMode)
        bRaycasterEnable = isEnabled;
    else
        isOpenSystemWindowRaycastMemory = isEnabled;
    RefreshTouches(nowMenuScene, statusBar);
}

void MenuSceneCtrl::SetIsStatusBarRaycaster(bool isEnabled)
{
    statusBarRaycaster = isEnabled;
    // The last false matters: with true, the bar would call back into this method without end.
    if (statusBar)
        statusBar->SetRaycastEnable(isEnabled, false, false);
}

void MenuSceneCtrl::OnSystemWindowOpen()
{
    // The windows over the screens go deaf with them: the mode changes before the switch refreshes them.
    isOpenSystemWindowRaycastMemory = bRaycasterEnable;
    bRaycasterEnable = false;
    // This also makes BlocksButtons false, so the busy root does not block the window's own
    // buttons.
    isBusyButtonPushDisableMode = false;
    RefreshTouches(nowMenuScene, statusBar);
}

// The mode is set back before the saved value is applied; otherwise SetIsRaycaterEnable would only
// save it again and the screens would stay deaf.
void MenuSceneCtrl::OnSystemWindowClose()
{
    // Nothing was saved for a window that had opened before this root started.
    if (!std::exchange(isBusyButtonPushDisableMode, true))
        SetIsRaycaterEnable(isOpenSystemWindowRaycastMemory);
}

} // namespace VQX::Menu
