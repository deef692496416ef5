#pragma once

#include "engine/canvas/Canvas.h"
#include "game/ui/scenes/SceneNode.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CanvasScaler;
class GraphicRaycaster;
} // namespace Engine

namespace VQX::Menu {

class MenuSceneCtrl;

// The root component of a scene with a canvas: a screen, a sub-screen, a window, a bar or an overlay. It can load
// further screens as its children. See docs/screens.md.
class MenuScene : public SceneNode {
public:
    using DelegateLoadedChildMenu =
        std::function<void(const std::string& sceneName, const std::string& bundleName, Ref<MenuScene> screen)>;

    struct LoadChildMenuRequest {
        std::string assetName;  // the scene
        std::string bundleName; // empty for a built-in scene
        SceneArgs startUpArg;
        SceneNodeType addComponentType;
        std::string addComponentObjectName;
        int sortOrder = -1; // below 1: level with the parent
        bool isLoadedNonActive = false;
        DelegateLoadedChildMenu loadedChildMenuCallback; // before the child's StartUp
    };

    struct LoadChildMenusSettings {
        std::vector<LoadChildMenuRequest> requestList;
        bool isLoadingEventSystemDisable = false;

        // Ignores a scene that is in the batch already.
        void AddRequest(LoadChildMenuRequest request);
    };

    // An override of StartUp or CleanUp awaits its base's first.
    Task CleanUp(SceneArgs arguments) override;

    // The menu root runs these two while the screen is faded out.
    virtual Task OnPreOpen() { return {}; }
    virtual Task OnPostClose() { return {}; }

    // Sub-screen hosts run these two.
    virtual Task OpenAnimation() { return {}; }
    virtual Task CloseAnimation() { return {}; }

    // While the current screen says so, the jump menu does not open.
    virtual bool IsOpenProcess() const { return false; }

    // A screen takes touches while both its own switch and the menu root's are on. A window over a screen needs only
    // its own: the root's switch keeps the screens under it deaf, and only a system window over it makes it deaf too.
    void SetRaycastEnable(bool isEnabled, bool withChildren = true, bool withStatusBar = true);
    void RefreshRaycaster(bool withChildren);
    bool IsRaycasterEnabled() const;

    void SetTargetCamera(Ref<Camera> camera);
    void SetSortOrder(int order);
    int SortOrder() const;
    void SetRenderMode(RenderMode mode);
    void SetMenuActive(bool isActive);

    // None for a screen outside the menu root, for the windows that the runner shows, and in any screen's OnCreate:
    // the root or parent hands it over once the screen is made, before its start-up.
    Ref<MenuSceneCtrl> Ctrl() const { return ctrl; }
    void SetCtrl(Ref<MenuSceneCtrl> root) { ctrl = std::move(root); }
    Ref<MenuScene> ParentMenu() const { return parentMenu; }
    void SetParentMenu(Ref<MenuScene> parent) { parentMenu = std::move(parent); }
    void AddChildMenuScene(Ref<MenuScene> child);

    const SceneArgs& HistoryGiveArg() const { return historyGiveArg; }
    void SetIsUIDestroyManage(bool isManaged) { isUIDestroyManage = isManaged; }
    bool IsStartUpEndFadeIn() const { return isStartUpEndFadeIn; }
    // A screen that fades itself in clears this during its start-up.
    void SetIsStartUpEndFadeIn(bool fadesIn) { isStartUpEndFadeIn = fadesIn; }

    // These end once the children have loaded and started up.
    TaskHandle LoadChildMenu(LoadChildMenuRequest request, DelegateContactEnd errorCallback = {},
                             bool disablesEventSystem = false);
    TaskHandle LoadChildMenus(LoadChildMenusSettings settings, DelegateContactEnd errorCallback = {});

    template <std::derived_from<MenuScene> Screen>
    TaskHandle LoadChildMenu(LoadChildMenuRequest request, DelegateContactEnd errorCallback = {},
                             bool disablesEventSystem = false)
    {
        request.addComponentType = SceneNodeType::Of<Screen>();
        return LoadChildMenu(std::move(request), std::move(errorCallback), disablesEventSystem);
    }

    // The first loaded child of a class.
    template <std::derived_from<MenuScene> Screen>
    Ref<Screen> ChildMenu() const
    {
        for (const Ref<MenuScene>& child : childMenuSceneList) {
            if (const Ref<Screen> screen = child.As<Screen>())
                return screen;
        }
        return {};
    }

    TaskHandle UnLoadChildMenu(const std::string& childScene, const std::string& childBundle, SceneArgs arguments = {});

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<GraphicRaycaster> raycaster;
    Ref<GameObject> top_GO;
    Ref<MenuSceneCtrl> ctrl;
    std::vector<Ref<MenuScene>> childMenuSceneList;
    SceneArgs historyGiveArg; // with which "back" reopens this screen
    Ref<MenuScene> parentMenu;

    // For windows, which float over the screen that shows them and take touches while the root's switch is off.
    void SetIsWindowOverScreen(bool isWindow) { isWindowOverScreen = isWindow; }

private:
    void AdoptChild(const LoadChildMenuRequest& request, const std::string& childScene, const std::string& childBundle,
                    Ref<SceneNode> node);
    void ForgetUnloadedChildren();
    bool IsLetThroughByRoot() const;

    bool bRaycastEnable = true;
    bool isUIDestroyManage = false;
    bool isStartUpEndFadeIn = true;
    bool isWindowOverScreen = false;
};

} // namespace VQX::Menu
