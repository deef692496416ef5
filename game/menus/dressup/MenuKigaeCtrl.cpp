#include "game/menus/dressup/MenuKigaeCtrl.h"

#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/dressup/MenuKigaeMain.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeCtrl, "VQX.Menu.MenuKigaeCtrl");

namespace {

constexpr const char* MainScene = "KigaeMain";
constexpr const char* MainBundle = "menu/kigae/scene-ui-kigae";
constexpr const char* MainRootObject = "Canvas_Kigae";
constexpr const char* TitleRoot = "title";

} // namespace

void MenuKigaeCtrl::OnCreate()
{
    MenuScene::OnCreate();
}

Task MenuKigaeCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);

    const Outcome<ContactResult> failure;
    co_await LoadChildScene<MenuKigaeMain>(
        {.assetName = MainScene,
         .bundleName = MainBundle,
         .startUpArg = std::move(arguments),
         .addComponentObjectName = MainRootObject,
         .loadedChildSceneCallback =
             [host = Ref<MenuKigaeCtrl>(this)](const std::string&, const std::string&, Ref<SceneNode> node) {
                 const Ref<MenuKigaeMain> screen = node.As<MenuKigaeMain>();
                 if (!screen || !host)
                     return;
                 host->nowMenuScene = screen;
                 screen->SetCtrl(host->Ctrl());
                 screen->SetTargetCamera(GameManager::UICamera());
                 screen->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
             }},
        false, failure.Setter());
    if ((failure && failure->IsError()) || !nowMenuScene) {
        RequestChangeRoot({.rootTag = TitleRoot});
        co_return;
    }
    AddChildMenuScene(nowMenuScene);
}

Task MenuKigaeCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
