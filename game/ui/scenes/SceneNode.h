#pragma once

#include "engine/scene/Component.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/scenes/RootChange.h"
#include "game/ui/scenes/SceneNodeType.h"

namespace VQX::GameManager {
class LoadSceneOperation;
}

namespace VQX::SceneMng {

// The controller of one scene. It can load further scenes as its children, so the running scenes form a tree under
// the root.
class SceneNode : public Component {
public:
    // These get the scene's name and its bundle's. The node is empty when the scene has no object to carry one.
    using DelegateLoadedChildScene = std::function<void(const std::string&, const std::string&, Ref<SceneNode>)>;
    using DelegateUnLoadedChildScene = std::function<void(const std::string&, const std::string&)>;

    struct LoadChildSceneRequest {
        std::string assetName;  // of the scene
        std::string bundleName; // empty for a built-in scene
        SceneArgs startUpArg;
        // Added to a root object of the scene when none has one: to that of the given name, or else to the first.
        SceneNodeType addComponentType;
        std::string addComponentObjectName;
        // Called before the child's start-up.
        DelegateLoadedChildScene loadedChildSceneCallback;

        void Clear() { *this = {}; }
    };

    // Children that load side by side and then start one after the other.
    struct LoadChildScenesSettings {
        std::vector<LoadChildSceneRequest> requestList;
        bool isLoadingEventSystemDisable = false;

        void Clear() { *this = {}; }
        int RequestNum() const { return static_cast<int>(requestList.size()); }
        // Null outside the list.
        const LoadChildSceneRequest* GetRequest(int index) const;
        // A scene that is in the list already is not added again.
        void AddRequest(LoadChildSceneRequest request);
    };

    virtual Task StartUp(SceneArgs inArg);
    // Unloads the children.
    virtual Task CleanUp(SceneArgs inArg);

    Ref<SceneNode> ParentNode() const { return parentNode; }
    bool IsRootScene() const { return !parentNode; }
    Ref<SceneNode> GetRootScene();
    // What a child was loaded from.
    const std::string& SceneName() const { return sceneName; }
    const std::string& BundleName() const { return bundleName; }
    const std::string& GetRootTag() const { return rootTag; }

    // Leaves the switch with the root; it begins in the root switcher's next step.
    void RequestChangeRoot(RequestChangeRootOption option);

    // The handle ends when the children have started. When a bundle fails and the player does not retry, none of the
    // children stays, and `errorCallback` gets the player's answer.
    TaskHandle LoadChildScene(LoadChildSceneRequest request, bool inLoadingEventSystemDisable = false,
                              DelegateContactEnd errorCallback = {});
    TaskHandle LoadChildScenes(LoadChildScenesSettings settings, DelegateContactEnd errorCallback = {});

    template <class T>
    TaskHandle LoadChildScene(LoadChildSceneRequest request, bool inLoadingEventSystemDisable = false,
                              DelegateContactEnd errorCallback = {})
    {
        request.addComponentType = SceneNodeType::Of<T>();
        return LoadChildScene(std::move(request), inLoadingEventSystemDisable, std::move(errorCallback));
    }

    // In these, an empty bundle name matches any. For a child that is not there the callback gets empty names.
    TaskHandle UnLoadChildScene(std::string inSceneName, std::string inBundleName = {}, SceneArgs inCleanUpArg = {},
                                DelegateUnLoadedChildScene inCallback = {});
    Ref<SceneNode> FindChildScene(std::string_view inSceneName, std::string_view inBundleName = {}) const;

    // The newest first.
    Task UnloadChildScenes();

private:
    friend class SceneRootBridge;

    struct ChildSceneHolder {
        Ref<SceneNode> sceneNode;
        std::string bundleName;
        std::string sceneName;
    };

    using Requests = std::vector<LoadChildSceneRequest>;
    using Loads = std::vector<std::shared_ptr<GameManager::LoadSceneOperation>>;

    Task _loadChildScenes(LoadChildScenesSettings settings, DelegateContactEnd errorCallback);
    void BeginMissingLoads(const Requests& requests, Loads& loads);
    void RegisterChild(const LoadChildSceneRequest& request);
    Task _startUpChildren(Requests requests);
    Task _discardChildren(Requests requests);
    Task _unLoadChildScene(std::string inSceneName, std::string inBundleName, SceneArgs cleanUpArg,
                           DelegateUnLoadedChildScene callback);
    std::vector<ChildSceneHolder>::const_iterator FindHolder(std::string_view inSceneName,
                                                             std::string_view inBundleName) const;
    bool RemoveHolder(std::string_view inSceneName, std::string_view inBundleName);

    Ref<SceneNode> parentNode;
    std::string sceneName;
    std::string bundleName;
    std::vector<ChildSceneHolder> childSceneList;
    RequestChangeRootOption changeRootOption;
    bool isChangeRoot = false;
    std::string rootTag;
};

} // namespace VQX::SceneMng

namespace VQX {
using SceneMng::SceneNode;
using SceneMng::SceneNodeType;
} // namespace VQX
