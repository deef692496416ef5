#include "engine/graphics/Camera.h"
#include "game/ui/scenes/NotClearCamera.h"
#include "game/ui/scenes/OstrelFilterConfig.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::GameManager {
namespace {

LoadedSceneHooks& Hooks()
{
    static LoadedSceneHooks installed;
    return installed;
}

// The cameras of these scenes only say where the main camera stands and how it filters.
bool IsBackgroundOrBattle(std::string_view sceneName)
{
    return sceneName.starts_with("bg") || sceneName == "battlenx";
}

void GiveWay(GameObject& camera, bool isBackgroundOrBattle)
{
    if (!isBackgroundOrBattle && !camera.GetComponent<NotClearCamera>()) {
        camera.Destroy();
        return;
    }
    camera.GetOrAddComponent<OstrelFilterConfig>();
    // A kept camera that a battle cutscene drives waits, off, until the cutscene takes it.
    const bool isCutsceneCamera = Hooks().isCutsceneCamera && Hooks().isCutsceneCamera(camera);
    if (isBackgroundOrBattle || isCutsceneCamera)
        camera.SetActive(false);
}

} // namespace

void InitScene()
{
    GetSceneTable();
    Scenes::Loaded().Subscribe([](Scene& scene) { CheckOverlapLoadedScene(scene.Name()); });
}

void InstallLoadedSceneHooks(LoadedSceneHooks hooks)
{
    Hooks() = hooks;
}

void CheckOverlapLoadedScene(std::string_view inSceneName)
{
    if (Hooks().updateEffectQuality) {
        for (const Ref<Scene>& scene : Scenes::All()) {
            if (scene && scene->Name() == inSceneName)
                Hooks().updateEffectQuality(*scene);
        }
    }
    for (const Camera* camera : Camera::All()) {
        const Ref<GameObject> object = camera->GetGameObject();
        if (object->GetScene()->Name() == inSceneName)
            GiveWay(*object, IsBackgroundOrBattle(inSceneName));
    }
}

} // namespace VQX::GameManager
