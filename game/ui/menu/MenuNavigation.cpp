#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/core/save/Config.h"
#include "game/core/save/SpendingState.h"
#include "game/core/save/TutorialState.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuBGCtrl.h"
#include "game/ui/menu/MenuCommonEffect.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/SceneLoading.h"

// How the menu root goes from one screen to the next, and back.
namespace VQX::Menu {
namespace {

using MenuDefine::EMenuType;

constexpr const char* FallbackMusic = "02_sys_home";

// Empty where the music goes on as it is.
std::string MusicOf(const MenuSceneInfo& info)
{
    const MasterDataSoundSack::SoundType slot = MasterSack::GetSoundType(info.menuType);
    if (slot != MasterDataSoundSack::SoundType::None && GetTutorialState().isLinkEnd) {
        if (std::string cue = GameManager::GetMasterStr_SoundName(std::string(NameOf(slot))); !cue.empty())
            return cue;
    }
    return info.isAssignmentBGM ? info.bgm : std::string();
}

void PlayMusic(std::string cue)
{
    if (cue.empty())
        return;
    if (!SoundManager::ExistsCue(cue))
        cue = FallbackMusic;
    if (!SoundManager::IsPlay(cue))
        SoundManager::PlayBGM(cue);
}

bool IsHierarchyStep(MenuSceneCtrl::EStep step)
{
    using EStep = MenuSceneCtrl::EStep;
    return step == EStep::ChangeHierarchy_Ready || step == EStep::ChangeHierarchy_Main ||
           step == EStep::BackHierarchy_Ready || step == EStep::BackHierarchy_Main;
}

// Home is where the player waits on coming from the title and from every screen, so its background goes on as its
// load ends. The other screens keep the frame that their start-ups were set against.
GameManager::Pace PaceOfBackground(const MenuSceneInfo& info)
{
    return info.menuType == EMenuType::Home ? GameManager::Pace::AtOnce : GameManager::Pace::NextLook;
}

} // namespace

std::string BackgroundOf(const MenuSceneInfo& info)
{
    if (!info.isVisibleBG)
        return {};
    if (info.bg.empty())
        return MenuSceneCtrl::MENU_BG_EMPTY_ID;
    const std::string& chosen = GameManager::ConfigData().homeBgFileName;
    return info.menuType == EMenuType::Home && !chosen.empty() ? chosen : info.bg;
}

const MenuSceneInfo* MenuSceneCtrl::GetMenuSceneInfo(EMenuType type) const
{
    return infoTable ? infoTable->Find(type) : nullptr;
}

void MenuSceneCtrl::RequestChangeMenu(EMenuType type, bool isAddHistory, SceneArgs arguments, bool isForced)
{
    Log::Info("reqMenu:{0} menu:{1} step:{2}", NameOf(type), NameOf(menuType), NameOf(step));
    if (type == menuType && !isForced)
        return;
    if (IsBusy()) {
        RefuseWhileBusy(type);
        return;
    }

    SetIsRaycaterEnable(false);
    const bool hasNoWayBack = menuType == EMenuType::Reinforce_Unit || menuType == EMenuType::Kigae;
    AcceptChange({.menuType = type, .isAddHistory = isAddHistory && !hasNoWayBack, .inArg = std::move(arguments)});
}

void MenuSceneCtrl::AcceptChange(RequestChangeMenuOption request)
{
    if (IsBusy()) {
        RefuseWhileBusy(request.menuType);
        return;
    }
    requestChangeMenuOpt = std::move(request);
    step = EStep::ChangeMenu_Ready;
}

// A request while the root is busy is refused. Before its change has started that is a second wish in the same frame;
// once it runs, the player's touches are off, so the request comes from a screen that did not wait for the root to
// rest, most likely the new one from its start-up, and would be lost without a word.
void MenuSceneCtrl::RefuseWhileBusy(EMenuType type) const
{
    if (changeTask)
        ReportFault(fmt::format("the menu root is still changing to {0}: the change to {1} that a screen asked for is "
                                "refused; ask once the root rests",
                                NameOf(menuType), NameOf(type)));
}

void MenuSceneCtrl::RequestChangeMenu_ReinforceUnit(int userUnitCardID)
{
    RequestChangeMenu(EMenuType::Reinforce_Unit, true, {userUnitCardID});
}

// Whether nothing is under way that the player must not walk away from.
bool MenuSceneCtrl::IsAtRest() const
{
    return !IsBusy() && !GameManager::IsOpenWindow() && !GameManager::IsLoadingScene() &&
           GameManager::ContactLoadingUIRequestCount() == 0 && !Flow::IsSpendingZelvoMoney();
}

void MenuSceneCtrl::BackMenu()
{
    if (!IsAtRest())
        return;
    const HistoryInfo previous = menuHistory.empty() ? HistoryInfo{.menuType = EMenuType::Home} : menuHistory.front();
    RequestChangeMenu(previous.menuType, false, previous.startUpArg);
    RemoveHistoryHead();
}

MenuSceneCtrl::HistoryInfo MenuSceneCtrl::GetHistory(int index) const
{
    return index >= 0 && index < HistoryNum() ? menuHistory[index] : HistoryInfo{};
}

void MenuSceneCtrl::AddHistory(HistoryInfo entry)
{
    if (HistoryNum() >= MENU_HISTORY_MAX)
        menuHistory.pop_back();
    menuHistory.insert(menuHistory.begin(), std::move(entry));
}

void MenuSceneCtrl::RemoveHistoryHead()
{
    if (!menuHistory.empty())
        menuHistory.erase(menuHistory.begin());
}

// A change that fails leaves the step as it is, so that no request gets through on the way to the title.
Task MenuSceneCtrl::_procChangeMenu(RequestChangeMenuOption request)
{
    step = EStep::ChangeMenu_Main;
    const EMenuType oldType = menuType;
    if (oldType == EMenuType::None) {
        Log::Info("MenuPart:Root:ENTRY [{0}] ", NameOf(request.menuType));
    } else {
        Log::Info("MenuPart:Root:CHANGE [{0}] To [{1}]", NameOf(oldType), NameOf(request.menuType));
        co_await LeaveScreen(request.isAddHistory);
    }
    if (isRequestReturnTitle)
        co_return;

    ResetStatusBar();
    co_await GameManager::UnloadCacheSystemWindows();
    if (oldType == EMenuType::Episode && request.menuType == EMenuType::Quest_Move)
        AddHistory({.menuType = EMenuType::Quest_Move});

    menuType = request.menuType;
    if (const MenuSceneInfo* info = GetMenuSceneInfo(menuType)) {
        co_await EnterScreen(*info, std::move(request.inArg));
    } else {
        Log::Error("the menu table has no row for {0}", NameOf(menuType));
        RequestReturnTitle();
    }
}

Task MenuSceneCtrl::LeaveScreen(bool isAddHistory)
{
    const Ref<MenuScene> screen = nowMenuScene;
    MenuDefine::SetSelectHome(false);
    co_await GameManager::FadeOut(MenuDefine::SCREEN_FADE_TIME);
    co_await screen->OnPostClose();

    if (isAddHistory)
        AddHistory({.menuType = menuType, .startUpArg = screen->HistoryGiveArg()});
    if (std::optional<std::vector<HistoryInfo>> trimmed = statusBar->JumpMenu()->AdjustHistory(menuHistory))
        menuHistory = std::move(*trimmed);

    co_await UnLoadChildScene(screen->SceneName(), screen->BundleName());
    nowMenuScene = nullptr;
}

Task MenuSceneCtrl::EnterScreen(MenuSceneInfo info, SceneArgs arguments)
{
    co_await ShowBackground(BackgroundOf(info), PaceOfBackground(info));
    if (!bgCtrl->IsBGLoadError()) {
        co_await GameManager::UnloadUnusedAssets();
        ApplyStatusBar(info);
        co_await LoadScreen(info, std::move(arguments));
    }
    if (!nowMenuScene)
        RequestReturnTitle();
    if (isRequestReturnTitle)
        co_return;

    PlayMusic(MusicOf(info));
    co_await nowMenuScene->OnPreOpen();
    co_await FadeScreenIn();

    SetIsRaycaterEnable(true);
    statusBar->SetRaycastEnable(true, true, false);
    // A sub-screen host that is still opening its first sub-screen ends the change itself.
    if (!IsHierarchyStep(step))
        step = EStep::RequestWait;
}

Task MenuSceneCtrl::ShowBackground(std::string id, GameManager::Pace pace)
{
    bgCtrl->RefreshSize();
    bgCtrl->SetVisibleBG(!id.empty());
    if (!id.empty())
        bgCtrl->LoadBG(id, pace);

    if (id == MENU_BG_PLAY_CMN_EFFECT_ID)
        commonEffect->EffectOn();
    else
        commonEffect->EffectOff();
    co_await WaitForBackground(pace);
}

// Leaves no current screen when it fails.
Task MenuSceneCtrl::LoadScreen(MenuSceneInfo info, SceneArgs arguments)
{
    const SceneNodeType screenClass = SceneNodeType::Named("VQX.Menu." + info.codeTypeString);
    if (!screenClass.IsValid()) {
        ReportFault("the menu table names an unknown class: " + info.codeTypeString);
        co_return;
    }

    co_await LoadChildScene(
        {.assetName = info.sceneName,
         .bundleName = info.bundleName,
         .startUpArg = std::move(arguments),
         .addComponentType = screenClass,
         .addComponentObjectName = info.rootObjectName,
         .loadedChildSceneCallback = Adopting(GameDefine::RENDER_SORT_ORDER_MENU_MAIN, &MenuSceneCtrl::AdoptScreen)});

    // A sub-screen host must have one update to act on the step that its start-up has set.
    co_await NextFrame();
}

void MenuSceneCtrl::AdoptScreen(Ref<MenuScene> screen)
{
    nowMenuScene = std::move(screen);
}

Task MenuSceneCtrl::FadeScreenIn()
{
    if (!nowMenuScene->IsStartUpEndFadeIn())
        co_return;
    if (MenuDefine::RecordTransition_FadeFlag())
        MenuDefine::SetRecordTransition_FadeFlag(false);
    else
        co_await GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME);
}

} // namespace VQX::Menu
