// What the scene loading asks of the battle about a merged scene: its cutscene cameras and its effect-quality marks.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/sequence/cutscene/BattleCutsceneMarker.h"
#include "game/ui/scenes/SceneLoading.h"

namespace VQX::Battle {
namespace {

bool IsCutsceneCamera(const GameObject& camera)
{
    return static_cast<bool>(camera.GetComponent<BattleCutsceneMarker>());
}

// Every active effect-quality mark of the scene takes the player's battle quality.
void UpdateEffectQuality(Scene& scene)
{
    for (const Ref<GameObject>& root : scene.Roots()) {
        for (const auto& marker : root->GetComponentsInChildren<OstrelEffectQuality>())
            marker->UpdateQuality();
    }
}

[[maybe_unused]] const bool isInstalled =
    (GameManager::InstallLoadedSceneHooks(
         {.isCutsceneCamera = &IsCutsceneCamera, .updateEffectQuality = &UpdateEffectQuality}),
     true);

} // namespace
} // namespace VQX::Battle
