/*
 * Keeps the tree of running scenes: a node loads child scenes, finds or adds a node in each,
 * starts them, and later cleans them up and unloads them. Loading runs in _loadChildScenes, where
 * RegisterChild enters each child in childSceneList as its scene arrives, and the start-ups follow
 * once all loads have succeeded. Unloading looks the child up in that same list, runs its CleanUp,
 * unloads its scene and then drops the entry. A root change is only noted on the topmost node.
 */
#include "game/ui/scenes/SceneNode.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/SceneLoading.h"

#include <algorithm>

namespace VQX::SceneMng {
namespace {

using GameManager::LoadSceneOperation;
using GameManager::OverlayRequest;

// The objects of a child scene that may carry its node.
std::vector<Ref<GameObject>> CandidateRoots(const Scene& scene)
{
    std::vector<Ref<GameObject>> roots = scene.Roots();
    // Left in, one of these could be the first root and receive the node when no object has the
    // requested name.
    std::erase_if(roots,
                  [](const auto& root) { return root->Name() == "EventSystem" || root->Name() == "Main Camera"; });
    return roots;
}

// A matching node that is already on one of the roots is used before a new one is added. With
// roots Main Camera, Canvas and Panel and no such node, the name Panel puts it on Panel, and an
// unknown name puts it on Canvas, the first candidate. The result is null when the scene is not
// open, the type is invalid or no candidate is left.
Ref<SceneNode> _makeUpSceneNode(const SceneNode::LoadChildSceneRequest& request)
{
    const Ref<Scene> scene = GameManager::GetLoadedScene_ByName(request.assetName);
    const SceneNodeType& type = request.addComponentType;
    if (!scene) {
        Log::Error("_makeUpSceneNode: invalid scene. sceneName={0}", request.assetName);
        return nullptr;
    }
    if (!type.IsValid()) {
        Log::Error("_makeUpSceneNode: invalid subclass. sceneName={0}, type={1}", request.assetName, type.Name());
        return nullptr;
    }

    const std::vector<Ref<GameObject>> roots = CandidateRoots(*scene);
    if (roots.empty()) {
        Log::Error("SceneRoot:LoadChildScene: cannot Add Conponent!!!  sceneName = {}", request.assetName);
        return nullptr;
    }
    for (const Ref<GameObject>& root : roots) {
        if (const Ref<SceneNode> node = type.FindOn(*root))
            return node;
    }

    const auto named = std::ranges::find(roots, request.addComponentObjectName, &GameObject::Name);
    return type.AddTo(named != roots.end() ? **named : *roots.front());
}

// An open dialog must not count as loading.
Task AskWhileNotLoading(std::shared_ptr<LoadSceneOperation> failed, DelegateContactEnd callback)
{
    GameManager::SetIsLoadingScene(false);
    co_await GameManager::AskAfterFailedLoad(std::move(failed), std::move(callback));
    // Set again because the caller goes on to retry or to discard the children, and clears the
    // flag itself when it ends.
    GameManager::SetIsLoadingScene(true);
}

} // namespace

VQX_COMPONENT(SceneNode, "VQX.SceneMng.SceneNode");

// The pointer goes into requestList, so it must not be kept across AddRequest, which can move the
// elements.
const SceneNode::LoadChildSceneRequest* SceneNode::LoadChildScenesSettings::GetRequest(int index) const
{
    return index >= 0 && index < RequestNum() ? &requestList[index] : nullptr;
}

// A scene counts as listed when both names agree. The first request then stays as it is, and the
// new one is dropped along with its arguments and callback.
void SceneNode::LoadChildScenesSettings::AddRequest(LoadChildSceneRequest request)
{
    const bool isListed = std::ranges::any_of(requestList, [&request](const LoadChildSceneRequest& listed) {
        return listed.assetName == request.assetName && listed.bundleName == request.bundleName;
    });
    if (!isListed)
        requestList.push_back(std::move(request));
}

Task SceneNode::StartUp(SceneArgs)
{
    return {};
}

// An override has to unload the children as well, since _unLoadChildScene unloads only the node's
// own scene after this.
Task SceneNode::CleanUp(SceneArgs)
{
    return UnloadChildScenes();
}

Ref<SceneNode> SceneNode::GetRootScene()
{
    return parentNode ? parentNode->GetRootScene() : this;
}

// The root holds a single request, so a later one replaces an earlier one that has not been taken
// up yet.
void SceneNode::RequestChangeRoot(RequestChangeRootOption option)
{
    const Ref<SceneNode> root = GetRootScene();
    root->isChangeRoot = true;
    root->changeRootOption = std::move(option);
}

TaskHandle SceneNode::LoadChildScene(LoadChildSceneRequest request, bool inLoadingEventSystemDisable,
                                     DelegateContactEnd errorCallback)
{
    return LoadChildScenes(
        {.requestList = {std::move(request)}, .isLoadingEventSystemDisable = inLoadingEventSystemDisable},
        std::move(errorCallback));
}

TaskHandle SceneNode::LoadChildScenes(LoadChildScenesSettings settings, DelegateContactEnd errorCallback)
{
    return Start(_loadChildScenes(std::move(settings), std::move(errorCallback)));
}

// An empty list ends at once, before the event system, the loading flag or the overlay is touched,
// and without calling errorCallback.
Task SceneNode::_loadChildScenes(LoadChildScenesSettings settings, DelegateContactEnd errorCallback)
{
    if (settings.requestList.empty())
        co_return;

    // Remembered so that an event system that was already off is still off afterwards.
    const bool wasEventSystemOn = GameManager::IsEnableEventSystem();
    if (settings.isLoadingEventSystemDisable)
        GameManager::SetEnableEventSystem(false);
    GameManager::SetIsLoadingScene(true);
    // Covers both ways out, giving up and success, and on success runs only after the last child
    // has started.
    const ScopeExit finish([&] {
        GameManager::SetIsLoadingScene(false);
        if (settings.isLoadingEventSystemDisable)
            GameManager::SetEnableEventSystem(wasEventSystemOn);
    });

    std::optional<OverlayRequest> overlay(OverlayRequest::Kind::Loading);
    // Each round begins the loads that are missing and waits for all of them. If B of A, B and C
    // fails and the player retries, B is erased, BeginMissingLoads starts only B again, and A and
    // C stay loaded.
    for (Loads loads;; std::erase_if(loads, std::mem_fn(&LoadSceneOperation::IsError))) {
        BeginMissingLoads(settings.requestList, loads);
        // All loads are awaited even if one has failed, so none is still running when the dialog
        // opens or the children are discarded.
        for (const std::shared_ptr<LoadSceneOperation>& load : loads)
            co_await GameManager::AwaitAsItEnds(load);
        // The player is asked about the first failure only. A retry then repeats every load that
        // failed in this round.
        const auto failed = std::ranges::find_if(loads, &LoadSceneOperation::IsError);
        if (failed == loads.end())
            break;

        Outcome<ContactResult> answer;
        co_await AskWhileNotLoading(*failed, answer.Setter());
        // Any other answer gives up the whole list, including the children that did load. They are
        // gone by the time errorCallback runs.
        if (answer->errorAction != GameDefine::VQXErrorAction::Retry) {
            co_await _discardChildren(settings.requestList);
            if (errorCallback)
                errorCallback(*answer);
            co_return;
        }
    }
    // Taken down before the start-ups, which may take their own time.
    overlay.reset();

    co_await _startUpChildren(settings.requestList);
}

void SceneNode::BeginMissingLoads(const Requests& requests, Loads& loads)
{
    for (const LoadChildSceneRequest& request : requests) {
        const bool isBegun = std::ranges::any_of(loads, [&request](const auto& load) {
            return load->SceneName() == request.assetName && load->BundleName() == request.bundleName;
        });
        if (!isBegun) {
            // RegisterChild runs as the loaded callback, before the load counts as finished, so
            // the start-ups can find the children in childSceneList.
            loads.push_back(GameManager::LoadScene(request.assetName, request.bundleName,
                                                   Bind(this, &SceneNode::RegisterChild, request)));
        }
    }
}

// The parent and names are set before the request's callback sees the node. A scene that yields no
// node gets no entry, yet its callback is still called, with an empty node.
void SceneNode::RegisterChild(const LoadChildSceneRequest& request)
{
    const Ref<SceneNode> node = _makeUpSceneNode(request);
    if (node) {
        node->parentNode = this;
        node->sceneName = request.assetName;
        node->bundleName = request.bundleName;
        childSceneList.push_back({.sceneNode = node, .bundleName = request.bundleName, .sceneName = request.assetName});
    }
    if (request.loadedChildSceneCallback)
        request.loadedChildSceneCallback(request.assetName, request.bundleName, node);
}

// Follows the order of the requests, not that in which the loads ended, and each start-up waits
// for the one before.
Task SceneNode::_startUpChildren(Requests requests)
{
    for (const LoadChildSceneRequest& request : requests) {
        if (const Ref<SceneNode> child = FindChildScene(request.assetName, request.bundleName))
            co_await child->StartUp(request.startUpArg);
        else
            Log::Error("{} has no child: sceneName={}, bundleName={}", Name(), request.assetName, request.bundleName);
    }
}

// A scene that failed to load was never registered, so RemoveHolder passes it over. CleanUp is not
// run, as these children have not been started.
Task SceneNode::_discardChildren(Requests requests)
{
    for (const LoadChildSceneRequest& request : requests) {
        if (RemoveHolder(request.assetName, request.bundleName))
            co_await GameManager::UnloadScene(request.assetName, request.bundleName, true);
    }
}

TaskHandle SceneNode::UnLoadChildScene(std::string inSceneName, std::string inBundleName, SceneArgs inCleanUpArg,
                                       DelegateUnLoadedChildScene inCallback)
{
    Task unload = _unLoadChildScene(std::move(inSceneName), std::move(inBundleName), std::move(inCleanUpArg),
                                    std::move(inCallback));
    // A hidden node cannot host a task, but must still be able to unload its children.
    return IsActiveAndEnabled() ? Start(std::move(unload)) : GameManager::StartTask(std::move(unload));
}

Task SceneNode::_unLoadChildScene(std::string inSceneName, std::string inBundleName, SceneArgs cleanUpArg,
                                  DelegateUnLoadedChildScene callback)
{
    const auto found = FindHolder(inSceneName, inBundleName);
    if (found == childSceneList.end()) {
        Log::Error("UnLoadChildScene: not find child scene !!! sceneName={0},bundleName={1}", inSceneName,
                   inBundleName);
        if (callback)
            callback({}, {});
        co_return;
    }

    // A copy, because childSceneList may change during the waits below and leave the iterator
    // dangling.
    const ChildSceneHolder holder = *found;
    Log::Info("UnLoadChildScene: sceneName={0}, bundleName={1}, node={2}", holder.sceneName, holder.bundleName,
              holder.sceneNode ? holder.sceneNode->Name() : "null");
    GameManager::ReleaseInputBtn();
    GameManager::SetIsLoadingScene(true);
    const ScopeExit finish([] { GameManager::SetIsLoadingScene(false); });

    // CleanUp comes first, while the objects of the scene still exist.
    if (holder.sceneNode)
        co_await holder.sceneNode->CleanUp(std::move(cleanUpArg));
    co_await GameManager::UnloadScene(holder.sceneName, holder.bundleName, true);
    // The callback gets the names as the caller gave them, so the bundle name may be empty. The
    // child is still listed at this point.
    if (callback)
        callback(inSceneName, inBundleName);
    RemoveHolder(holder.sceneName, holder.bundleName);
}

Task SceneNode::UnloadChildScenes()
{
    // Copied in reverse, since each unload erases its entry from childSceneList. Children loaded
    // as A, B, C go as C, B, A.
    const std::vector<ChildSceneHolder> newestFirst(childSceneList.rbegin(), childSceneList.rend());
    for (const ChildSceneHolder& child : newestFirst)
        co_await UnLoadChildScene(child.sceneName, child.bundleName);
}

Ref<SceneNode> SceneNode::FindChildScene(std::string_view inSceneName, std::string_view inBundleName) const
{
    const auto found = FindHolder(inSceneName, inBundleName);
    return found != childSceneList.end() ? found->sceneNode : nullptr;
}

// The first match in order of registration wins. With Shop from bundle a and then from bundle b,
// an empty bundle name finds the one from a. The iterator holds only until childSceneList changes.
auto SceneNode::FindHolder(std::string_view inSceneName, std::string_view inBundleName) const
    -> std::vector<ChildSceneHolder>::const_iterator
{
    return std::ranges::find_if(childSceneList, [&](const ChildSceneHolder& holder) {
        return holder.sceneName == inSceneName && (inBundleName.empty() || holder.bundleName == inBundleName);
    });
}

bool SceneNode::RemoveHolder(std::string_view inSceneName, std::string_view inBundleName)
{
    const auto found = FindHolder(inSceneName, inBundleName);
    if (found == childSceneList.end())
        return false;
    childSceneList.erase(found);
    return true;
}

} // namespace VQX::SceneMng
