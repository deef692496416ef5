#include "game/menus/tower/MenuTowerCtrl.h"

#include "game/menus/tower/MenuTowerMain.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuTowerCtrl, "VQX.Menu.MenuTowerCtrl");

namespace {

constexpr HostedScene TowerMain = {"TowerMain", "menu/tower/scene-ui-tower", "Canvas_TowerMain"};

} // namespace

Task MenuTowerCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    co_await LoadHostedScreen(std::move(arguments), TowerMain);
    // The tower fades itself in as its pages open; the menu root's fade would come first.
    if (nowMenuScene)
        SetIsStartUpEndFadeIn(nowMenuScene->IsStartUpEndFadeIn());
}

Task MenuTowerCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

void MenuTowerCtrl::PrepareHosted(const Ref<MenuTowerMain>& screen)
{
    screen->SetParentMenu(Ref<MenuTowerCtrl>(this));
}

void MenuTowerCtrl::RequestReturnTitle()
{
    if (Ctrl())
        Ctrl()->RequestReturnTitle();
}

} // namespace VQX::Menu
