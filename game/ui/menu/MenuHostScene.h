#pragma once

#include "engine/base/Outcome.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/RootSwitches.h"

namespace VQX::Menu {

// Where a hosted screen lives: its scene, its bundle and the object that takes the screen's class.
struct HostedScene {
    const char* assetName;
    const char* bundleName;
    const char* rootObjectName;
};

// A menu screen that only hosts its real screen: the menu root loads the host, and the host loads the screen as its
// child with its own start arguments, drawn by the interface camera on the menu's sort order. Without the screen the
// game goes to the title.
template <typename Main>
class MenuHostScene : public MenuScene {
public:
    Ref<Main> NowMenuScene() const { return nowMenuScene; }

protected:
    // Leaves `nowMenuScene` set once the screen is loaded and added as a child, and empty when it could not be.
    Task LoadHostedScreen(SceneArgs arguments, HostedScene scene)
    {
        const Outcome<ContactResult> failure;
        co_await LoadChildScene<Main>(
            {.assetName = scene.assetName,
             .bundleName = scene.bundleName,
             .startUpArg = std::move(arguments),
             .addComponentObjectName = scene.rootObjectName,
             .loadedChildSceneCallback =
                 [host = Ref<MenuHostScene>(this)](const std::string&, const std::string&, Ref<SceneNode> node) {
                     const Ref<Main> screen = node.As<Main>();
                     if (!screen || !host)
                         return;
                     host->nowMenuScene = screen;
                     screen->SetCtrl(host->Ctrl());
                     screen->SetTargetCamera(GameManager::UICamera());
                     screen->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
                     host->PrepareHosted(screen);
                 }},
            false, failure.Setter());
        if ((failure && failure->IsError()) || !nowMenuScene) {
            nowMenuScene = nullptr;
            GameManager::ReturnTitleThroughMenus();
            co_return;
        }
        AddChildMenuScene(nowMenuScene);
    }

    // The screen just loaded, before it is added as a child.
    virtual void PrepareHosted(const Ref<Main>&) {}

    Ref<Main> nowMenuScene;

private:
};

} // namespace VQX::Menu
