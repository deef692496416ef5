/*
 * Starts the dress-up scene's base first and then loads the hosted screen with the same arguments,
 * which is why they are moved from only in the second call.
 */
#include "game/menus/dressup/MenuKigaeCtrl.h"

#include "game/menus/dressup/MenuKigaeMain.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeCtrl, "VQX.Menu.MenuKigaeCtrl");

namespace {

constexpr HostedScene KigaeMain = {"KigaeMain", "menu/kigae/scene-ui-kigae", "Canvas_Kigae"};

} // namespace

Task MenuKigaeCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    co_await LoadHostedScreen(std::move(arguments), KigaeMain);
}

Task MenuKigaeCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
