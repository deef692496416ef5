#include "engine/graphics/Camera.h"
#include "game/ui/scenes/NotClearCamera.h"
#include "game/ui/scenes/OstrelFilterConfig.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::GameManager {
namespace {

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
    if (isBackgroundOrBattle)
        camera.SetActive(false);
    else
        NotBuilt("parking a kept camera with a BattleCutsceneMarker");
}

} // namespace

void InitScene()
{
    GetSceneTable();
    Scenes::Loaded().Subscribe([](Scene& scene) { CheckOverlapLoadedScene(scene.Name()); });
}

void CheckOverlapLoadedScene(std::string_view inSceneName)
{
    for (const Camera* camera : Camera::All()) {
        const Ref<GameObject> object = camera->GetGameObject();
        if (object->GetScene()->Name() == inSceneName)
            GiveWay(*object, IsBackgroundOrBattle(inSceneName));
    }
}

} // namespace VQX::GameManager
