/*
 * Switches the sub-screens of a host by way of the menu root's step. A request only sets a Ready
 * step; OnUpdate sees it and starts one task, which closes the present sub-screen, opens the next
 * and puts the step back to RequestWait. The history list, newest first, decides where "back"
 * leads, and changes together with the sub-screen shown.
 */
#include "game/ui/menu/MenuHierarchyCtrl.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Display.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

using EStep = MenuSceneCtrl::EStep;

PerRun<Ref<MenuHierarchyCtrl>> instance;

} // namespace

Ref<MenuHierarchyCtrl> MenuHierarchyCtrl::Instance()
{
    return *instance;
}

void MenuHierarchyCtrl::OnCreate()
{
    MenuScene::OnCreate();
    // The first host stays registered, and another one created meanwhile removes its own
    // component.
    if (Instance())
        DestroyComponent();
    else
        *instance = this;
}

Task MenuHierarchyCtrl::StartUp(SceneArgs arguments)
{
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuHierarchyCtrl::RequestBackMenu));
    // Not RequestWait, so RequestChangeHierarchy drops requests until the first sub-screen has
    // opened.
    ctrl->SetStep(EStep::StartUp);
    co_await MenuScene::StartUp(std::move(arguments));
}

Task MenuHierarchyCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    ctrl->SetCallbackPushRightButtonDefault();
    ctrl->SetCallbackPushLeftButtonDefault();
}

void MenuHierarchyCtrl::OnUpdate()
{
    // While a change runs, a new Ready step stays untouched and is picked up after the task has
    // ended.
    if (!ctrl || changeTask)
        return;
    if (ctrl->Step() == EStep::BackHierarchy_Ready)
        changeTask = Start(_procBackHierarchy());
    else if (ctrl->Step() == EStep::ChangeHierarchy_Ready)
        changeTask = Start(_procChangeHierarchy(requestChangeHierarchy));
}

// A sub-screen that asks for another while it starts up is passed through: it is not animated in, and the request
// stays for the next update.
bool MenuHierarchyCtrl::IsChangingHierarchy() const
{
    return ctrl->Step() == EStep::ChangeHierarchy_Ready || ctrl->Step() == EStep::BackHierarchy_Ready;
}

MenuHierarchyCtrl::SHierarchyInfo MenuHierarchyCtrl::GetHierarchyInfo(int hierarchy) const
{
    const auto row = std::ranges::find(hierarchyInfoList, hierarchy, &SHierarchyInfo::hierarchy);
    if (row != hierarchyInfoList.end())
        return *row;
    // This row's own id stays 0, but the history records the id that was asked for.
    return {.sceneName = "List_okatana_okatana",
            .bundleName = "menu/okatana/scene-ui",
            .codeType = SceneNodeType::Named("VQX.Menu.MenuOkatanaList"),
            .rootObjectName = "Canvas_List_okatana_okatana"};
}

// The host's own step says whether it is between pages: a page that asks for another while the root's change that
// opened the host still ends (its fade) is taken, as it was before the root counted that change as busy.
void MenuHierarchyCtrl::RequestChangeHierarchy(int hierarchy)
{
    if (ctrl->Step() == EStep::RequestWait && hierarchy != NowHierarchy())
        StartHierarchy(hierarchy);
}

void MenuHierarchyCtrl::StartHierarchy(int hierarchy)
{
    requestChangeHierarchy = hierarchy;
    ctrl->SetStep(EStep::ChangeHierarchy_Ready);
}

Task MenuHierarchyCtrl::OpenFirstHierarchy(int hierarchy)
{
    StartHierarchy(hierarchy);
    // If the first sub-screen passes straight on to another, the wait lasts until that one has
    // opened.
    while (ctrl->Step() != EStep::RequestWait)
        co_await NextFrame();
}

void MenuHierarchyCtrl::RequestBackHierarchy()
{
    Log::Info("RequestBackHierarchy:{0}", NameOf(ctrl->Step()));
    if (!ctrl->IsBusy())
        ctrl->SetStep(EStep::BackHierarchy_Ready);
}

void MenuHierarchyCtrl::RequestBackMenu()
{
    ctrl->BackMenu();
}

void MenuHierarchyCtrl::RequestReturnTitle()
{
    Log::Info("RequestReturnTitle:{0}", NameOf(ctrl->Step()));
    ctrl->RequestReturnTitle();
}

void MenuHierarchyCtrl::_addHistory(int hierarchy)
{
    // With three entries the oldest falls out: [3, 2, 1] becomes [4, 3, 2], and "back" from 2 then
    // leaves the host.
    if (std::ssize(historyList) >= HISTORY_MAX)
        _removeHistoryTail();
    historyList.insert(historyList.begin(), hierarchy);
}

void MenuHierarchyCtrl::_removeHistoryHead()
{
    if (!historyList.empty())
        historyList.erase(historyList.begin());
}

void MenuHierarchyCtrl::_removeHistoryTail()
{
    if (!historyList.empty())
        historyList.pop_back();
}

Task MenuHierarchyCtrl::_procChangeHierarchy(int hierarchy)
{
    // Leaves the Ready step at once, because OpenSubScreen reads a Ready step as a new request.
    ctrl->SetStep(EStep::ChangeHierarchy_Main);
    co_await CloseSubScreen();
    co_await OpenSubScreen(hierarchy, true);
}

Task MenuHierarchyCtrl::_procBackHierarchy()
{
    if (historyList.size() <= 1) {
        // Were the step left at Ready, OnUpdate would find the same request again.
        ctrl->SetStep(EStep::RequestWait);
        ctrl->BackMenu();
        co_return;
    }

    ctrl->SetStep(EStep::BackHierarchy_Main);
    co_await CloseSubScreen();
    _removeHistoryHead();
    // The screen to return to is already at the front, so it is not added again: [4, 3] has become
    // [3].
    co_await OpenSubScreen(NowHierarchy(), false);
}

Task MenuHierarchyCtrl::CloseSubScreen()
{
    // Raycasts stay off through the whole switch; OpenSubScreen turns them on at its end.
    SetRaycastEnable(false);
    if (const Ref<MenuScene> screen = nowScene) {
        co_await screen->CloseAnimation();
        co_await UnLoadChildMenu(screen->SceneName(), screen->BundleName());
        // OpenSubScreen tells a failed load by this being empty, so the old screen must not remain
        // here.
        nowScene = nullptr;
    }
    co_await NextFrame();
}

// After a failed load the root stays busy until the title has taken over.
Task MenuHierarchyCtrl::OpenSubScreen(int hierarchy, bool isAddHistory)
{
    co_await GameManager::UnloadUnusedAssets();

    const SHierarchyInfo info = GetHierarchyInfo(hierarchy);
    // Runs only with a loaded screen, so a failed load adds nothing to the history.
    const auto adopt = [=](MenuHierarchyCtrl& host, const std::string&, const std::string&, Ref<MenuScene> screen) {
        host.nowScene = screen;
        screen->SetParentMenu(&host);
        host.Start(Entrance::HoldPageUntilItsOpening(screen));
        if (isAddHistory)
            host._addHistory(hierarchy);
    };
    co_await LoadChildMenu({.assetName = info.sceneName,
                            .bundleName = info.bundleName,
                            .startUpArg = info.arg,
                            .addComponentType = info.codeType,
                            .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN,
                            .loadedChildMenuCallback = Bind(this, adopt)});
    if (!nowScene) {
        RequestReturnTitle();
        co_return;
    }

    co_await NextFrame();
    // A screen whose start-up failed has unloaded itself in that frame, and its failure path leads on.
    if (IsChangingHierarchy() || !nowScene)
        co_return;
    co_await nowScene->OpenAnimation();
    Entrance::ShowPage(nowScene);
    SetRaycastEnable(true);
    requestChangeHierarchy = NoHierarchy;
    // Comes last, since it lets new requests in and ends the wait in OpenFirstHierarchy.
    ctrl->SetStep(EStep::RequestWait);
}

} // namespace VQX::Menu
