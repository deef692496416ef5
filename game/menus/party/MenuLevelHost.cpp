/*
 * Keeps a map from level number to loaded screen beside a reference to the shown one, and splits a
 * change of screen into awaited steps. Loading only picks the screen, so the caller still has to
 * activate it and then open it. Closing clears the reference but not the map, which is why a later
 * load of the same level returns at once.
 */
#include "game/menus/party/MenuLevelHost.h"

#include "game/core/define/Display.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <utility>

namespace VQX::Menu {

Task MenuLevelHost::LoadLevelScene(int level, LevelScene scene, DelegateContactEnd errorCallback)
{
    if (const auto loaded = loadedSceneDic.find(level); loaded != loadedSceneDic.end()) {
        nowScene = loaded->second;
        co_return;
    }
    const auto adopt = [level](MenuLevelHost& host, const std::string&, const std::string&, Ref<MenuScene> screen) {
        if (!screen)
            return;
        // A null screen returns before this point, so a failed level never enters the map and can
        // be loaded again later.
        screen->SetParentMenu(&host);
        host.loadedSceneDic[level] = screen;
        host.nowScene = screen;
    };
    co_await LoadChildMenu({.assetName = scene.sceneName,
                            .bundleName = scene.bundleName,
                            .addComponentType = scene.codeType,
                            .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN,
                            .isLoadedNonActive = true,
                            .loadedChildMenuCallback = Bind(this, adopt)},
                           std::move(errorCallback));
}

Task MenuLevelHost::CloseNowScene()
{
    // The local copy keeps all the steps on one screen even if nowScene changes during a wait.
    const Ref<MenuScene> screen = nowScene;
    if (!screen)
        co_return;
    co_await screen->CloseAnimation();
    screen->SetMenuActive(false);
    co_await screen->OnPostClose();
    nowScene = nullptr;
}

Task MenuLevelHost::ActivateNowScene()
{
    if (const Ref<MenuScene> screen = nowScene) {
        screen->SetMenuActive(true);
        co_await screen->OnPreOpen();
    }
}

Task MenuLevelHost::OpenNowScene()
{
    if (const Ref<MenuScene> screen = nowScene)
        co_await screen->OpenAnimation();
}

void MenuLevelHost::HoldMenuRootUntilOpen()
{
    isHoldingMenuRoot = true;
    ctrl->SetStep(MenuSceneCtrl::EStep::ChangeHierarchy_Main);
}

// A window shown meanwhile may have given the step back already.
void MenuLevelHost::ReleaseMenuRoot()
{
    // The exchange clears the flag even when the step has already moved on, so a second call does
    // nothing.
    if (std::exchange(isHoldingMenuRoot, false) && ctrl->Step() == MenuSceneCtrl::EStep::ChangeHierarchy_Main)
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
}

} // namespace VQX::Menu
