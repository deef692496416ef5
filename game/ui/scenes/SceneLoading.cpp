/*
 * Loads scenes additively, finds open ones and unloads those that the scene table lists. LoadScene
 * fills a LoadSceneOperation and starts Drive on it, which goes through the bundle manager or the
 * built-in loader depending on whether the bundle name is empty, and then marks the operation
 * finished. Unloading goes through UnloadScenes, which picks table entries with a
 * CollectSceneFunctor. AskAfterFailedLoad reads the failure from the finished operation and joins
 * it with the player's answer.
 */
#include "game/ui/scenes/SceneLoading.h"

#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "game/core/run/Hosting.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/BundleLoads.h"

#include <algorithm>

namespace VQX::GameManager {
namespace {

using GameDefine::VQXErrorAction;
using SceneInfo = SceneTable::SceneInfo;

std::string Describe(const SceneInfo& scene)
{
    return fmt::format("sceneName={0},buildIndex={1},type={2}", scene.sceneName, scene.buildIndex,
                       NameOf(scene.sceneType));
}

ContactResult ResultOf(const LoadSceneOperation& load, VQXErrorAction action)
{
    ContactResult result;
    result.SetResultFromAssetBundleLoadLevelOperation(load.FromAssetBundleOp(), action);
    return result;
}

void ReleaseBundleOf(const SceneInfo& scene)
{
    Log::Info("[BEGIN]UnloadSceneAsync:isUnloadAssetBundle:{}", Describe(scene));
    AssetBundleManager::UnloadAssetBundle(scene.bundleName);
    Log::Info("[END]UnloadSceneAsync:isUnloadAssetBundle:{}", Describe(scene));
}

} // namespace

// A bundle load that has no operation counts as failed, also when LoadFromAssetBundle has not got
// that far yet. The answer therefore means something only once the load has finished.
bool LoadSceneOperation::IsError() const
{
    return IsFromAssetBundle() && (!fromAssetBundleOp || fromAssetBundleOp->IsError());
}

// While a loadedCallback is set, a built-in load whose operation is done still reads as unfinished
// until the callback has returned and Drive has ended.
bool LoadSceneOperation::IsFinished() const
{
    // With no callback to wait for, the waiter gets to the scene before it is first drawn.
    return isFinished || (!loadedCallback && fromBuildInOp && fromBuildInOp->IsDone());
}

// The task holds its own pointer, so the operation outlives a caller that drops the one LoadScene
// returned.
Task LoadSceneOperation::Drive(std::shared_ptr<LoadSceneOperation> load)
{
    const ScopeExit finish([&load] { load->isFinished = true; });
    co_await (load->IsFromBuildIn() ? load->LoadFromBuildIn() : load->LoadFromAssetBundle());
}

Task LoadSceneOperation::LoadFromBuildIn()
{
    fromBuildInOp = SceneLoader::LoadAsync(sceneName, SceneLoader::Mode::Additive);
    if (!fromBuildInOp)
        ReportFault(fmt::format("there is no built-in scene \"{}\"", sceneName));
    co_await fromBuildInOp;
    if (loadedCallback)
        loadedCallback(bundleName, sceneName);
}

// The bundle manager is handed loadedCallback, so it is not called again here. The errorCallback
// runs while IsFinished is still false, because Drive sets the flag only after this task.
Task LoadSceneOperation::LoadFromAssetBundle()
{
    fromAssetBundleOp = AssetBundleManager::LoadLevelAsync(bundleName, sceneName, true, true, loadedCallback);
    co_await fromAssetBundleOp;
    if (IsError() && errorCallback)
        errorCallback(bundleName, sceneName, ResultOf(*this, VQXErrorAction::None));
}

std::shared_ptr<LoadSceneOperation> LoadScene(std::string inSceneName, std::string inBundleName,
                                              LoadSceneOperation::LoadedCallback inLoadedCallback,
                                              LoadSceneOperation::ErrorCallback inErrorCallback)
{
    auto load = std::make_shared<LoadSceneOperation>();
    load->sceneName = std::move(inSceneName);
    load->bundleName = std::move(inBundleName);
    load->loadedCallback = std::move(inLoadedCallback);
    load->errorCallback = std::move(inErrorCallback);
    // Started last: Drive picks the source by bundleName, and the load steps read the callbacks.
    load->runner = StartTask(LoadSceneOperation::Drive(load));
    return load;
}

std::shared_ptr<LoadSceneOperation> LoadScene_ByRootTag(std::string_view inRootTag)
{
    const SceneInfo* root = GetSceneInfo_ByRootTag(inRootTag);
    return root ? LoadScene(root->sceneName, root->bundleName) : nullptr;
}

// The result is built twice from the same failed load: first without an action, just for the error
// code that the dialog shows, then with the action the player chose.
Task AskAfterFailedLoad(std::shared_ptr<LoadSceneOperation> failed, DelegateContactEnd callback)
{
    const auto state = static_cast<EAssetBundleState>(ResultOf(*failed, VQXErrorAction::None).uniqueErrorCode);
    Outcome<VQXErrorAction> action;
    co_await AssetBundleErrorWindow(action.Setter(), state);
    callback(ResultOf(*failed, *action));
}

CollectSceneFunctor CollectSceneFunctor_RootTag(std::string rootTag)
{
    return [rootTag](const SceneInfo& scene) { return scene.IsRootScene() && scene.rootTag == rootTag; };
}

// Both names must be equal, so an empty bundle name does not match any bundle here: it selects
// only entries whose own bundle name is empty.
CollectSceneFunctor CollectSceneFunctor_Single(std::string sceneName, std::string bundleName)
{
    return [sceneName, bundleName](const SceneInfo& scene) {
        return scene.sceneName == sceneName && scene.bundleName == bundleName;
    };
}

// The entries are copies in table order. An empty functor selects nothing.
std::vector<SceneInfo> CollectScenes(const CollectSceneFunctor& check)
{
    std::vector<SceneInfo> accepted;
    if (check)
        std::ranges::copy_if(GetSceneTable().scenes, std::back_inserter(accepted), check);
    return accepted;
}

// Works in two passes, so that no bundle is released while a scene of the selection is still open.
// With scenes A and B selected, both are unloaded before the bundle of either goes.
Task UnloadScenes(CollectSceneFunctor fn, bool isUnloadAssetBundle)
{
    const std::vector<SceneInfo> scenes = CollectScenes(fn);
    for (const SceneInfo& scene : scenes) {
        if (!GetLoadedScene_ByName(scene.sceneName))
            continue;
        Log::Info("[BEGIN]UnloadSceneAsync:{}", Describe(scene));
        co_await SceneLoader::UnloadAsync(scene.sceneName);
        Log::Info("[END]UnloadSceneAsync:{}", Describe(scene));
    }

    // Covers the whole selection, so the bundle of a scene that the first pass skipped as not open
    // is released too.
    for (const SceneInfo& scene : scenes) {
        if (isUnloadAssetBundle && scene.sceneType == SceneTable::ESceneType::AssetBandle)
            ReleaseBundleOf(scene);
    }
}

Task UnloadScene(std::string inSceneName, std::string inBundleName, bool isUnloadAssetBundle)
{
    return UnloadScenes(CollectSceneFunctor_Single(std::move(inSceneName), std::move(inBundleName)),
                        isUnloadAssetBundle);
}

Task UnloadScene_ByRootTag(std::string rootTag)
{
    return UnloadScenes(CollectSceneFunctor_RootTag(std::move(rootTag)), true);
}

// When several scenes carry the tag, the first open one in table order is returned.
Ref<Scene> GetLoadedScene_ByRootTag(std::string_view inRootTag)
{
    for (const SceneInfo& scene : CollectScenes(CollectSceneFunctor_RootTag(std::string(inRootTag)))) {
        if (const Ref<Scene> loaded = GetLoadedScene_ByName(scene.sceneName))
            return loaded;
    }
    return nullptr;
}

Ref<Scene> GetLoadedScene_ByName(std::string_view inName)
{
    return Scenes::Find(inName);
}

// The index is a position among the scenes open at this moment, 2 for the third one. It may no
// longer fit once a scene is opened or closed.
int FindLoadedSceneIndexByName(std::string_view sceneName)
{
    const std::vector<Ref<Scene>> open = Scenes::All();
    const auto found = std::ranges::find(open, sceneName, &Scene::Name);
    return found != open.end() ? static_cast<int>(found - open.begin()) : -1;
}

Ref<GameObject> FindRootObject(std::string_view sceneName, std::string_view objectName)
{
    const Ref<Scene> scene = GetLoadedScene_ByName(sceneName);
    return scene ? FindByName(scene->Roots(), objectName) : nullptr;
}

} // namespace VQX::GameManager
