// What the scene loading asks of the battle about a merged scene: its cutscene cameras and its effect-quality marks.
#include "game/battle/presentation/BattleSceneHooks.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/sequence/cutscene/BattleCutsceneMarker.h"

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

} // namespace

GameManager::LoadedSceneHooks LoadedSceneHooks()
{
    return {.isCutsceneCamera = &IsCutsceneCamera, .updateEffectQuality = &UpdateEffectQuality};
}
} // namespace VQX::Battle
