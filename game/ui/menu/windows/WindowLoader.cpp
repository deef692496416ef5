/*
 * Loads a system window's scene from its row in the window table and reports through an operation
 * that can be awaited. Load checks the row and the class, then either loads the scene alone and
 * adds the class to its root object, or lets a parent load it as a child. Both ways hand the node
 * to Adopt, which places and hides the window. The WindowLoad is shared, because the scene
 * callbacks use it as well as the waiting task.
 */
#include "game/ui/menu/windows/WindowLoader.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "game/core/define/Display.h"
#include "game/core/run/Cameras.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::GameManager {
namespace {

using Menu::ESysWindowType;
using Menu::SysWindow;

// A window's load, from its start to its result.
struct WindowLoad {
    // Takes the scene's node for the window if it is one, and hides it until someone shows it.
    void Adopt(const Ref<SceneNode>& node)
    {
        // A node of another class leaves this null, and the load then ends without a window.
        window = node.As<SysWindow>();
        if (!window)
            return;
        PlaceSysWindow(*window, info.windowType, sortOrder);
        window->SetMenuActive(false);
    }

    SSysWindowInfo info;
    SceneNodeType windowClass;
    int sortOrder = -1;
    Ref<SysWindow> window;
};

// The menu root, where there is one, is asked to make the return itself.
void LeaveForTitle()
{
    if (const Ref<Menu::MenuSceneCtrl> menuRoot = Menu::MenuSceneCtrl::Instance())
        menuRoot->RequestReturnTitle();
    else
        ReturnTitle();
}

Task LoadAlone(std::shared_ptr<WindowLoad> load)
{
    // In the callback, since a waiter may go on only after the bare scene has been drawn.
    co_await LoadScene(load->info.sceneName, load->info.bundleName, [load](const auto&, const auto&) {
        // Without the root object nothing is adopted, and the caller gets no window. Unlike a
        // failed child load, this does not lead to the title.
        if (const Ref<GameObject> canvas = FindRootObject(load->info.sceneName, load->info.rootObjectName))
            load->Adopt(load->windowClass.AddTo(*canvas));
    });
}

Task LoadAsChild(std::shared_ptr<WindowLoad> load, Ref<SceneNode> parent)
{
    const SSysWindowInfo& info = load->info;
    Outcome<ContactResult> failure;
    co_await parent->LoadChildScene(
        {.assetName = info.sceneName,
         .bundleName = info.bundleName,
         .addComponentType = load->windowClass,
         .addComponentObjectName = info.rootObjectName,
         .loadedChildSceneCallback = [load](const auto&, const auto&, Ref<SceneNode> node) { load->Adopt(node); }},
        false, failure.Setter());

    if (failure && failure->IsError()) {
        // Adopt may have stored the window before the error came, so it is dropped here, and the
        // caller does not get one whose loading failed.
        load->window = nullptr;
        LeaveForTitle();
    }
}

Task Load(ESysWindowType type, Ref<SceneNode> parent, int sortOrder, std::shared_ptr<SysWindowLoadOperation> operation)
{
    const auto load = std::make_shared<WindowLoad>(WindowLoad{.info = _getSysWindowInfo(type), .sortOrder = sortOrder});
    // Runs on each way out, the early returns included, so that whoever awaits the operation is
    // released.
    const ScopeExit complete([&] { operation->SetResult(load->window); });
    // A row of another kind than the one asked for counts as missing.
    if (load->info.windowType != type) {
        Log::Error("the window table has no row for kind {0}", static_cast<int>(type));
        co_return;
    }

    // The table gives the class as text, so it may name one that cannot be found.
    load->windowClass = SceneNodeType::Named(load->info.codeType);
    if (!load->windowClass.IsValid()) {
        NotBuilt(load->info.codeType);
        co_return;
    }
    co_await (parent ? LoadAsChild(load, parent) : LoadAlone(load));
}

Task Unload(ESysWindowType type, bool unloadsBundle)
{
    const SSysWindowInfo info = _getSysWindowInfo(type);
    if (info.windowType == type)
        co_await UnloadScene(info.sceneName, info.bundleName, unloadsBundle);
}

} // namespace

void SysWindowLoadOperation::SetResult(Ref<SysWindow> window)
{
    isDone = true;
    loadedWindow = std::move(window);
}

std::shared_ptr<SysWindowLoadOperation> LoadSysWindow(ESysWindowType type, Ref<SceneNode> parent, int sortOrder)
{
    // Shared with the task, so the caller may drop it before the load is done.
    const auto operation = std::make_shared<SysWindowLoadOperation>();
    StartTask(Load(type, std::move(parent), sortOrder, operation));
    return operation;
}

TaskHandle UnloadSysWindow(ESysWindowType type, bool unloadsBundle)
{
    return StartTask(Unload(type, unloadsBundle));
}

void PlaceSysWindow(SysWindow& window, ESysWindowType type, int sortOrder)
{
    const int usualOrder = type == ESysWindowType::WebView ? GameDefine::RENDER_SORT_ORDER_SYSTEM_WEBVIEW_WINDOW
                                                           : GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW;
    window.SetRenderMode(RenderMode::ScreenSpaceCamera);
    window.SetTargetCamera(UICamera());
    // Zero is a valid order and is used as given; -1, the default, selects the kind's own.
    window.SetSortOrder(sortOrder >= 0 ? sortOrder : usualOrder);
}

} // namespace VQX::GameManager
