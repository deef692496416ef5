/*
 * Switches root scenes in one coroutine chain. Each frame the component polls the running root for
 * a change request and passes it to _changeRoot, which fades out, lets _endRoot take down the old
 * scene and _buildRoot bring up the next, then fades in. nowStep, nowRoot and the two tags are the
 * shared state: the step keeps the polling quiet during a switch, and a null nowRoot after
 * _buildRoot marks a switch that failed.
 */
#include "game/ui/scenes/SceneRootBridge.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "game/core/run/Hosting.h"
#include "game/core/run/InputLock.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/WaitOverlays.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::SceneMng {
namespace {

PerRun<Ref<SceneRootBridge>> instance;

// With no root up there is no title to return to, so the only way out of a failing load is to quit.
Task LoadRootScene(std::string rootTag)
{
    // Repeats until a load succeeds or the answer is anything but Retry.
    while (true) {
        const auto load = GameManager::LoadScene_ByRootTag(rootTag);
        co_await load;
        if (!load->IsError())
            co_return;

        Outcome<ContactResult> answer;
        co_await GameManager::AskAfterFailedLoad(load, answer.Setter());
        if (answer->errorAction != GameDefine::VQXErrorAction::Retry) {
            // The caller still goes on after this return, and FindOrAddRootNode then has to cope
            // with a scene that was not loaded.
            GameManager::ApplicationQuit();
            co_return;
        }
    }
}

// Empty when the root scene has no object at all.
Ref<SceneNode> FindOrAddRootNode(const std::string& rootTag)
{
    const Ref<Scene> scene = GameManager::GetLoadedScene_ByRootTag(rootTag);
    // A null scene counts as one without objects, so both cases end in a null node.
    const std::vector<Ref<GameObject>> objects = scene ? scene->Roots() : std::vector<Ref<GameObject>>();
    for (const Ref<GameObject>& object : objects) {
        if (const Ref<SceneNode> node = object->GetComponent<SceneNode>())
            return node;
    }
    Log::Info("SceneRootBridge:ChangeRoot:please add component SceneRoot:inRootTag = {}", rootTag);
    return objects.empty() ? nullptr : objects.front()->AddComponent<SceneNode>();
}

} // namespace

VQX_COMPONENT(SceneRootBridge, "VQX.SceneMng.SceneRootBridge");

Ref<SceneRootBridge> SceneRootBridge::Instance()
{
    return *instance;
}

void SceneRootBridge::OnCreate()
{
    // The first component to be created stays the instance; a later one removes itself.
    if (*instance)
        DestroyComponent();
    else
        *instance = this;
}

void SceneRootBridge::OnUpdate()
{
    // The old root keeps its request flag while it is being taken down, so without the check of
    // the step each frame would start another switch.
    if (nowStep == EStep::RunninngRoot && nowRoot && nowRoot->isChangeRoot)
        ChangeRoot(nowRoot->changeRootOption);
}

std::string SceneRootBridge::NextRootTag() const
{
    // Comes first because the old root may still carry its own request until _endRoot drops it.
    if (nowStep == EStep::ChangingRoot)
        return changingRootTag;
    if (nowRoot && nowRoot->isChangeRoot)
        return nowRoot->changeRootOption.rootTag;
    return {};
}

TaskHandle SceneRootBridge::ChangeRoot(RequestChangeRootOption inOption)
{
    return Start(_changeRoot(std::move(inOption)));
}

Task SceneRootBridge::_changeRoot(RequestChangeRootOption option)
{
    // Checked before any state changes, so an unknown tag leaves the running root and the step as
    // they were.
    if (!GameManager::GetSceneInfo_ByRootTag(option.rootTag)) {
        Log::Error("SceneRootBridge:ChangeRoot:not find root Tag:inRootTag = {}", option.rootTag);
        co_return;
    }

    nowStep = EStep::ChangingRoot;
    changingRootTag = option.rootTag;
    // Runs on every way out from here on. A switch that ends without a root falls back to Idle.
    const ScopeExit finish([this] {
        nowStep = nowRoot ? EStep::RunninngRoot : EStep::Idle;
        changingRootTag.clear();
    });

    // A negative time skips the fade; 0 still starts one.
    if (option.fadeOutTime >= 0)
        co_await GameManager::FadeStart(option.fadeOutTime, option.fadeOutColor.WithAlpha(1));
    co_await _endRoot(option.cleanUpArg);
    co_await _buildRoot(option);
    // Without a root there is neither a fade-in nor a call that enables the event system.
    if (!nowRoot)
        co_return;

    if (option.fadeInTime >= 0)
        co_await GameManager::FadeStart(option.fadeInTime, option.fadeInColor.WithAlpha(0));
    GameManager::SetEnableEventSystem(true);
}

Task SceneRootBridge::_endRoot(SceneArgs cleanUpArg)
{
    if (!nowRoot)
        co_return;
    const std::string oldTag = nowRootTag;
    // The node lives in the scene, so it has to clean up before the unload.
    co_await nowRoot->CleanUp(std::move(cleanUpArg));
    co_await GameManager::UnloadScene_ByRootTag(oldTag);
    nowRoot = nullptr;
    nowRootTag.clear();
}

Task SceneRootBridge::_buildRoot(RequestChangeRootOption option)
{
    // Held until this coroutine ends, so it spans the load, the asset clean-up and the start-up.
    const GameManager::OverlayRequest overlay(GameManager::OverlayRequest::Kind::Loading);
    co_await LoadRootScene(option.rootTag);
    nowRoot = FindOrAddRootNode(option.rootTag);
    if (!nowRoot) {
        // Started without waiting for it, so the switch ends at once.
        Start(GameManager::UnloadScene_ByRootTag(option.rootTag));
        co_return;
    }

    nowRootTag = option.rootTag;
    nowRoot->rootTag = option.rootTag;
    if (!option.isIgnoreUnloadUnuseAssets)
        co_await GameManager::UnloadUnusedAssets();
    co_await nowRoot->StartUp(std::move(option.startUpArg));
}

} // namespace VQX::SceneMng
