/*
 * Holds two host screens that each load one screen and keep it in nowMenuScene. Both follow the
 * same path: the base start-up runs first, then the load, whose callback stores the screen and
 * connects it to the host, and last a check that returns the player to the title if no screen was
 * stored. The first host hands its start arguments on to the character choice, while the second
 * keeps them to its own base start-up.
 */
#include "game/menus/dressup/MenuKigaeTopCtrl.h"

#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/menus/dressup/MenuKigaeTop.h"
#include "game/menus/members/MenuMemberCardList.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuKigaeTopCtrl, "VQX.Menu.MenuKigaeTopCtrl");
VQX_COMPONENT(MenuKigaeSelectCtrl, "VQX.Menu.MenuKigaeSelectCtrl");

namespace {

constexpr const char* TopScene = "KigaeTop";
constexpr const char* TopBundle = "menu/kigae/scene-ui-kigae-top";
constexpr const char* TopRootObject = "Canvas_KigaeTop";
constexpr const char* SelectScene = "List_sale";
constexpr const char* SelectBundle = "menu/sale/scene-ui-sale";
constexpr const char* SelectRootObject = "Canvas_List_sale";

} // namespace

void MenuKigaeTopCtrl::OnCreate()
{
    MenuScene::OnCreate();
}

Task MenuKigaeTopCtrl::StartUp(SceneArgs arguments)
{
    // Passed as a copy, because the arguments are needed again below, where they are moved into
    // the child's start-up.
    co_await MenuScene::StartUp(arguments);

    const Outcome<ContactResult> failure;
    co_await LoadChildMenu<MenuKigaeTop>(
        {.assetName = TopScene,
         .bundleName = TopBundle,
         .startUpArg = std::move(arguments),
         .addComponentObjectName = TopRootObject,
         .sortOrder = GameDefine::RENDER_SORT_ORDER_MENU_MAIN,
         .loadedChildMenuCallback =
             [host = Ref<MenuKigaeTopCtrl>(this)](const std::string&, const std::string&, Ref<MenuScene> screen) {
                 // A screen of another type is not stored, so nowMenuScene stays empty and the
                 // check after the load treats it as a failure.
                 const Ref<MenuKigaeTop> top = screen.As<MenuKigaeTop>();
                 if (!top || !host)
                     return;
                 host->nowMenuScene = top;
                 // Gives the screen its way back to this host, through which OnChara stores the
                 // argument for "back".
                 top->KigaeSelCtrl(host);
             }},
        failure.Setter());
    // Covers a reported failure as well as a load that went through without storing a usable
    // screen.
    if (failure || !nowMenuScene)
        GameManager::ReturnTitleThroughMenus();
}

Task MenuKigaeTopCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

void MenuKigaeSelectCtrl::OnCreate()
{
    MenuScene::OnCreate();
}

Task MenuKigaeSelectCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));

    // The card list is not one of this host's child screens: it only shares its root, camera and order.
    const Outcome<ContactResult> failure;
    co_await LoadChildScene<MenuMemberCardList>(
        {.assetName = SelectScene,
         .bundleName = SelectBundle,
         .addComponentObjectName = SelectRootObject,
         .loadedChildSceneCallback =
             [host = Ref<MenuKigaeSelectCtrl>(this)](const std::string&, const std::string&, Ref<SceneNode> node) {
                 const Ref<MenuScene> screen = node.As<MenuScene>();
                 if (!screen || !host)
                     return;
                 host->nowMenuScene = screen;
                 // Controller, camera and sort order are set by hand here, since the list is
                 // loaded as a plain child scene and not through LoadChildMenu.
                 screen->SetCtrl(host->Ctrl());
                 screen->SetTargetCamera(host->canvas->WorldCamera());
                 screen->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
             }},
        false, failure.Setter());
    if (failure || !nowMenuScene)
        GameManager::ReturnTitleThroughMenus();
}

Task MenuKigaeSelectCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
