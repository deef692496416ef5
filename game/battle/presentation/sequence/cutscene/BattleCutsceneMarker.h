#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Renderer;
}

namespace VQX {
class AvatarLipsynch;
}

namespace VQX::Battle {

// Marks the places of a cutscene scene that the battle fills: where the source and the targets stand, which track
// groups act them out, and which objects carry the camera.
class BattleCutsceneMarker : public Component {
public:
    enum class MarkerType {
        Invalid = 0,
        CameraAnimTrackGroup = 100,
        CameraActorTrackGroup = 110,
        ShotTrack = 120,
        CameraInstanceBase = 130,
        CameraInstanceAnim = 140,
        Camera = 150,
        SourceTrackGroup = 200,
        SourceModelBase = 210,
        TargetTrackGroup = 300,
        TargetModelBase = 310,
    };

    void ListFields(Fields& fields) override;

    bool IsFoldout = false; // the editor's only
    MarkerType markerType = MarkerType::Invalid;
    int no = 0;
    int previewMoodelSize = -1; // the editor's only
    // The track group or track of the scene's cutscene that the marker stands for ("Group" or "Group/Track").
    std::string track;
};

// The cutscene scene's own settings: whether targets may keep their formation, and which renderers take the scene's
// render configuration. While it lives, the voice channel's level drives lip sync.
class BattleCutsceneCtrl : public Component {
public:
    void ListFields(Fields& fields) override;

    void OnPrePlayInGame(const Ref<Transform>& modelTr, const Ref<Transform>& cameraBaseTr);

    bool isDisablePartyTargetCut = false;
    std::vector<Ref<Renderer>> renderConfigTargets;
    Ref<AvatarLipsynch> lipsynch;
    bool noLipsynch = false;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

Engine::EnumNames NamesOf(BattleCutsceneMarker::MarkerType);

} // namespace VQX::Battle
