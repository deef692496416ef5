#pragma once

#include "engine/assets/Operation.h"
#include "engine/scene/Scene.h"
#include "game/core/run/ContactResult.h"
#include "game/core/run/Hosting.h"
#include "game/ui/scenes/SceneTable.h"

// Scenes are loaded beside the first one, from a bundle or from the built-in resources.
namespace VQX::GameManager {

// One scene load. A task can await it; the callbacks have been called by then.
class LoadSceneOperation {
public:
    // These get the bundle's name first, then the scene's.
    using LoadedCallback = std::function<void(const std::string&, const std::string&)>;
    using ErrorCallback = std::function<void(const std::string&, const std::string&, const ContactResult&)>;

    const std::string& BundleName() const { return bundleName; }
    const std::string& SceneName() const { return sceneName; }
    bool IsFromBuildIn() const { return bundleName.empty(); }
    bool IsFromAssetBundle() const { return !IsFromBuildIn(); }
    const std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation>& FromAssetBundleOp() const
    {
        return fromAssetBundleOp;
    }

    bool IsLoaded() const { return IsFinished() && !IsError(); }
    // Only a load from a bundle can fail.
    bool IsError() const;
    bool IsFinished() const;

    // The task that carries the load out.
    TaskHandle runner;

private:
    friend std::shared_ptr<LoadSceneOperation> LoadScene(std::string, std::string, LoadedCallback, ErrorCallback);

    static Task Drive(std::shared_ptr<LoadSceneOperation> load);
    Task LoadFromBuildIn();
    Task LoadFromAssetBundle();

    std::string bundleName;
    std::string sceneName;
    LoadedCallback loadedCallback;
    ErrorCallback errorCallback;
    std::shared_ptr<AssetBundles::AssetBundleLoadLevelOperation> fromAssetBundleOp;
    std::shared_ptr<Operation> fromBuildInOp;
    bool isFinished = false;
};

// The load is under way when these return. An empty bundle name means a built-in scene.
std::shared_ptr<LoadSceneOperation> LoadScene(std::string inSceneName, std::string inBundleName = {},
                                              LoadSceneOperation::LoadedCallback inLoadedCallback = {},
                                              LoadSceneOperation::ErrorCallback inErrorCallback = {});
// Null when the table lacks the tag.
std::shared_ptr<LoadSceneOperation> LoadScene_ByRootTag(std::string_view inRootTag);

// Shows the bundle error dialog for a load that has failed. The result carries the player's answer.
Task AskAfterFailedLoad(std::shared_ptr<LoadSceneOperation> failed, DelegateContactEnd callback);

// Picks entries of the scene table.
using CollectSceneFunctor = std::function<bool(const SceneTable::SceneInfo&)>;
CollectSceneFunctor CollectSceneFunctor_RootTag(std::string rootTag);
CollectSceneFunctor CollectSceneFunctor_Single(std::string sceneName, std::string bundleName);
std::vector<SceneTable::SceneInfo> CollectScenes(const CollectSceneFunctor& check);

// Only scenes that the table lists can be unloaded.
Task UnloadScenes(CollectSceneFunctor fn, bool isUnloadAssetBundle);
Task UnloadScene(std::string inSceneName, std::string inBundleName = {}, bool isUnloadAssetBundle = true);
Task UnloadScene_ByRootTag(std::string rootTag);

Ref<Scene> GetLoadedScene_ByRootTag(std::string_view inRootTag);
Ref<Scene> GetLoadedScene_ByName(std::string_view inName);
// -1 when no open scene has the name.
int FindLoadedSceneIndexByName(std::string_view sceneName);
// A root object of an open scene, active or not.
Ref<GameObject> FindRootObject(std::string_view sceneName, std::string_view objectName);

// For the hub's start: from now on, each loaded scene gives way to the hub's cameras.
void InitScene();
void CheckOverlapLoadedScene(std::string_view inSceneName);
// What the battle tells of a merged scene's objects, which this floor cannot see: whether a camera carries the battle
// cutscene marker, and what a merged scene's effect-quality markers do. Installed once as the library loads.
struct LoadedSceneHooks {
    bool (*isCutsceneCamera)(const GameObject& camera) = nullptr;
    void (*updateEffectQuality)(Scene& scene) = nullptr;
};
void InstallLoadedSceneHooks(LoadedSceneHooks hooks);

} // namespace VQX::GameManager
