/*
 * Gives a cutscene scene's two components their stored fields and carries out the controller's
 * work on voice level, lip sync and render settings. The controller turns the voice channel's
 * analyzer on at its start and off at its end. OnPrePlayInGame runs once the source has been
 * placed, and records whether OnDestroy has a lip-sync component to take away.
 */
#include "game/battle/presentation/sequence/cutscene/BattleCutsceneMarker.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarLipsynch.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/resources/sound/SoundManager.h"

namespace VQX::Battle {
namespace {

// The channel whose level moves the lips.
constexpr int VoiceChannel = 2;
constexpr int NoAttribute = -1;

// The first configuration in root order wins. The battle background's stands in when the scene has
// none, and the caller still tests the result for null.
const AvatarRenderConfig* ConfigOf(const GameObject& object)
{
    if (const Ref<Scene> scene = object.GetScene()) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            const std::vector<Ref<AvatarRenderConfig>> configs = root->GetComponentsInChildren<AvatarRenderConfig>();
            if (!configs.empty())
                return configs.front().Get();
        }
    }
    return ShowLinks::BackgroundRenderConfig();
}

} // namespace

VQX_COMPONENT(BattleCutsceneMarker, "VQX.Battle.BattleCutsceneMarker");
VQX_COMPONENT(BattleCutsceneCtrl, "VQX.Battle.BattleCutsceneCtrl");

ENUM_NAMES(BattleCutsceneMarker::MarkerType, Invalid, CameraAnimTrackGroup, CameraActorTrackGroup, ShotTrack,
           CameraInstanceBase, CameraInstanceAnim, Camera, SourceTrackGroup, SourceModelBase, TargetTrackGroup,
           TargetModelBase)

void BattleCutsceneMarker::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, IsFoldout, markerType, no, previewMoodelSize, track);
}

void BattleCutsceneCtrl::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isDisablePartyTargetCut, renderConfigTargets);
}

void BattleCutsceneCtrl::OnStart()
{
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(VoiceChannel, true);
}

void BattleCutsceneCtrl::OnDestroy()
{
    if (const Ref<SoundManager> sound = SoundManager::Instanse())
        sound->SetAnalyzer(VoiceChannel, false);
    // A lip-sync component that the model already had stays on it; one that OnPrePlayInGame added
    // goes.
    if (noLipsynch && lipsynch)
        lipsynch->DestroyComponent();
}

void BattleCutsceneCtrl::OnPrePlayInGame(const Ref<Transform>& modelTr, const Ref<Transform>& cameraBaseTr)
{
    if (modelTr && cameraBaseTr) {
        // The model's height is added to the camera base's: 1.0 and 0.2 give 1.2. A second call
        // would add it again.
        Vector3 base = cameraBaseTr->LocalPosition();
        base.y += modelTr->LocalPosition().y;
        cameraBaseTr->SetLocalPosition(base);
    }
    if (modelTr) {
        lipsynch = modelTr->GetGameObject()->GetComponent<AvatarLipsynch>();
        // Noted before the component is added, because afterwards the reference is set in both
        // cases.
        noLipsynch = !lipsynch;
        if (!lipsynch)
            lipsynch = modelTr->GetGameObject()->AddComponent<AvatarLipsynch>();
        lipsynch->ForcedSynch();
    }
    if (renderConfigTargets.empty())
        return;
    if (const AvatarRenderConfig* config = ConfigOf(*GetGameObject())) {
        for (const Ref<Renderer>& renderer : renderConfigTargets) {
            if (renderer)
                config->ApplyConfig(*renderer, NoAttribute, false);
        }
    }
}

} // namespace VQX::Battle
