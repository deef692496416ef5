/*
 * Gives a scene its canvas and touch input, and lets it load further scenes as children under the
 * same menu root. A load request becomes a scene request whose callback, AdoptChild, sets the
 * child up before the caller gets it. The child list ties the rest together: touch switches travel
 * down it, and unloading prunes it. Whether a screen hears touches is worked out by
 * RefreshRaycaster from its own switch and the root's state, so a change of either must be
 * followed by a call to it.
 */
#include "game/ui/menu/MenuScene.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/graphics/Camera.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuScene, "VQX.Menu.MenuScene");

void MenuScene::LoadChildMenusSettings::AddRequest(LoadChildMenuRequest request)
{
    // The scene and bundle names alone decide: a second request for the same pair is dropped with
    // its own arguments, sort order and callback.
    const bool isListed = std::ranges::any_of(requestList, [&](const LoadChildMenuRequest& listed) {
        return listed.assetName == request.assetName && listed.bundleName == request.bundleName;
    });
    if (!isListed)
        requestList.push_back(std::move(request));
}

void MenuScene::OnCreate()
{
    top_GO = GetGameObject();
    canvas = top_GO->GetOrAddComponent<Canvas>();
    canvasScaler = top_GO->GetOrAddComponent<CanvasScaler>();
    raycaster = top_GO->GetOrAddComponent<GraphicRaycaster>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // A raycaster that is off in the scene stays off, as its state becomes the screen's own switch
    // until SetRaycastEnable changes it.
    bRaycastEnable = raycaster->IsEnabled();
}

void MenuScene::OnDestroy()
{
    SceneNode::OnDestroy();
    if (!isUIDestroyManage)
        return;
    // A widget that was never active gets no destroy hook of its own.
    for (const Ref<ImageAssetController>& image : GetComponentsInChildren<ImageAssetController>(Inactive::Include)) {
        if (!image->IsOnDestroyed())
            image->Destroy();
    }
}

Task MenuScene::CleanUp(SceneArgs arguments)
{
    childMenuSceneList.clear();
    co_await SceneNode::CleanUp(std::move(arguments));
}

// With children included, this overwrites their own switches, so a child that was turned off by
// itself comes on with its parent. The children are told to leave the status bar alone, so it is
// set once, by the outermost call.
void MenuScene::SetRaycastEnable(bool isEnabled, bool withChildren, bool withStatusBar)
{
    bRaycastEnable = isEnabled;
    RefreshRaycaster(false);
    if (withChildren) {
        for (const Ref<MenuScene>& child : childMenuSceneList) {
            if (child)
                child->SetRaycastEnable(isEnabled, true, false);
        }
    }
    if (withStatusBar && ctrl)
        ctrl->SetIsStatusBarRaycaster(isEnabled);
}

// Applies the switches again without changing them, for when the root's state has changed.
void MenuScene::RefreshRaycaster(bool withChildren)
{
    if (raycaster)
        raycaster->SetEnabled(bRaycastEnable && IsLetThroughByRoot());
    if (!withChildren)
        return;
    for (const Ref<MenuScene>& child : childMenuSceneList) {
        if (child)
            child->RefreshRaycaster(true);
    }
}

// The root's switch is the screens': screens and their Parts turn it off to keep the screen under a window deaf.
// While the root holds a system window, that window alone takes touches.
bool MenuScene::IsLetThroughByRoot() const
{
    if (!ctrl)
        return true;
    // The root's mode flag is false while a system window is up, hence the negation. A plain
    // screen needs no test for it, as OnSystemWindowOpen turns the root's switch off as well.
    const bool isSystemWindowUp = !ctrl->IsBusyButtonPushDiableMode();
    return isWindowOverScreen ? !isSystemWindowUp : ctrl->IsRaycaterEnable();
}

bool MenuScene::IsRaycasterEnabled() const
{
    return raycaster && raycaster->IsEnabled();
}

void MenuScene::SetTargetCamera(Ref<Camera> camera)
{
    canvas->SetWorldCamera(std::move(camera));
}

void MenuScene::SetSortOrder(int order)
{
    canvas->SetSortingOrder(order);
}

int MenuScene::SortOrder() const
{
    return canvas->SortingOrder();
}

void MenuScene::SetRenderMode(RenderMode mode)
{
    canvas->SetRenderMode(mode);
}

void MenuScene::SetMenuActive(bool isActive)
{
    SetActive(isActive);
}

void MenuScene::AddChildMenuScene(Ref<MenuScene> child)
{
    // The child gets the root that this screen has now; SetCtrl does not pass a later one down.
    child->SetCtrl(ctrl);
    childMenuSceneList.push_back(std::move(child));
}

TaskHandle MenuScene::LoadChildMenu(LoadChildMenuRequest request, DelegateContactEnd errorCallback,
                                    bool disablesEventSystem)
{
    return LoadChildMenus({.requestList = {std::move(request)}, .isLoadingEventSystemDisable = disablesEventSystem},
                          std::move(errorCallback));
}

TaskHandle MenuScene::LoadChildMenus(LoadChildMenusSettings settings, DelegateContactEnd errorCallback)
{
    LoadChildScenesSettings batch{.isLoadingEventSystemDisable = settings.isLoadingEventSystemDisable};
    for (const LoadChildMenuRequest& request : settings.requestList) {
        batch.AddRequest({.assetName = request.assetName,
                          .bundleName = request.bundleName,
                          .startUpArg = request.startUpArg,
                          .addComponentType = request.addComponentType,
                          .addComponentObjectName = request.addComponentObjectName,
                          .loadedChildSceneCallback = Bind(this, &MenuScene::AdoptChild, request)});
    }
    return LoadChildScenes(std::move(batch), std::move(errorCallback));
}

void MenuScene::AdoptChild(const LoadChildMenuRequest& request, const std::string& childScene,
                           const std::string& childBundle, Ref<SceneNode> node)
{
    const Ref<MenuScene> child = node.As<MenuScene>();
    // A node of another class is not listed, and the caller's callback does not run.
    if (!child)
        return;

    // With the parent at order 20, a request for 25 gives 25, while 0 or the default -1 gives 20.
    child->SetSortOrder(request.sortOrder >= 1 ? request.sortOrder : SortOrder());
    child->SetTargetCamera(canvas->WorldCamera());
    // Must precede the refresh, which asks the root that is handed over here.
    AddChildMenuScene(child);
    // A child comes with its raycaster on; it obeys the root's input switch at once, or one loaded during a change of
    // screen would take touches before the change has ended.
    child->RefreshRaycaster(true);
    child->SetMenuActive(!request.isLoadedNonActive);
    if (request.loadedChildMenuCallback)
        request.loadedChildMenuCallback(childScene, childBundle, child);
}

TaskHandle MenuScene::UnLoadChildMenu(const std::string& childScene, const std::string& childBundle,
                                      SceneArgs arguments)
{
    return UnLoadChildScene(childScene, childBundle, std::move(arguments),
                            Bind(this, &MenuScene::ForgetUnloadedChildren));
}

void MenuScene::ForgetUnloadedChildren()
{
    // Goes by entries that have become null, not by name; the rest keep their order, on which
    // ChildMenu's choice of the first match depends.
    std::erase(childMenuSceneList, nullptr);
}

} // namespace VQX::Menu
