#include "game/menus/tower/MenuTowerCtrl.h"

#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/tower/MenuTowerMain.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuTowerCtrl, "VQX.Menu.MenuTowerCtrl");

namespace {

constexpr const char* MainScene = "TowerMain";
constexpr const char* MainBundle = "menu/tower/scene-ui-tower";
constexpr const char* MainRootObject = "Canvas_TowerMain";
constexpr const char* TitleRoot = "title";

} // namespace

Task MenuTowerCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);

    const Outcome<ContactResult> failure;
    co_await LoadChildScene<MenuTowerMain>(
        {.assetName = MainScene,
         .bundleName = MainBundle,
         .startUpArg = std::move(arguments),
         .addComponentObjectName = MainRootObject,
         .loadedChildSceneCallback =
             [host = Ref<MenuTowerCtrl>(this)](const std::string&, const std::string&, Ref<SceneNode> node) {
                 const Ref<MenuTowerMain> screen = node.As<MenuTowerMain>();
                 if (!screen || !host)
                     return;
                 host->nowMenuScene = screen;
                 screen->SetCtrl(host->Ctrl());
                 screen->SetTargetCamera(GameManager::UICamera());
                 screen->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
                 screen->SetParentMenu(host);
             }},
        false, failure.Setter());
    if ((failure && failure->IsError()) || !nowMenuScene) {
        RequestChangeRoot({.rootTag = TitleRoot});
        co_return;
    }
    AddChildMenuScene(nowMenuScene);
    // The tower fades itself in as its pages open; the menu root's fade would come first.
    SetIsStartUpEndFadeIn(nowMenuScene->IsStartUpEndFadeIn());
}

Task MenuTowerCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

void MenuTowerCtrl::RequestReturnTitle()
{
    if (Ctrl())
        Ctrl()->RequestReturnTitle();
}

} // namespace VQX::Menu
