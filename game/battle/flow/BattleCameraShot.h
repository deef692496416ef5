#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <optional>

namespace Engine {
class AnimatorController;
class Camera;
} // namespace Engine

namespace VQX::Battle {

class BattleFCMDWork;

// The battle camera's four rigs: the system's base idles, its other animations, a unit's own, and none.
enum class ECameraRig { Invalid = -1, SysBse = 0, SysOth = 1, Indiv = 2, NoAnim = 3 };
Engine::EnumNames NamesOf(ECameraRig);

// The kinds of animation that a request to the battle camera names: the base idles, the attacks' and the chains', a
// special move's, the entry, victory and defeat, the fixed camera, the system attacks and chains, and the selections
// that draw one of a group (`__BaseSEL`, `__Attack00SEL`, `__Attack01SEL`). The stage's rigs play them.
enum class ECameraReq {
    Invalid = -1,
    Empty = 0,
    Base01 = 1,
    Base02 = 2,
    Base03 = 3,
    Base04 = 4,
    Attack00_00 = 5,
    Attack00_01 = 6,
    Attack01_00 = 7,
    Attack01_01 = 8,
    Chain = 9,
    __0010 = 10,
    Jingi = 11,
    Enter = 12,
    Vic = 13,
    Lose00 = 14,
    Lose01 = 15,
    Fix = 16,
    SysAttack01 = 17,
    SysAttack15 = 31,
    SysChain01 = 32,
    SysChain05 = 36,
    Count = 37,
    __BaseSEL = 38,
    __Attack00SEL = 39,
    __Attack01SEL = 40,

    __BaseStart = 1,
    __BaseEnd = 4,
    __Attack00Start = 5,
    __Attack00End = 6,
    __Attack01Start = 7,
    __Attack01End = 8,
};
Engine::EnumNames NamesOf(ECameraReq);

// A shot that a sequence asks of the battle camera: the kind of animation, where its rig stands and how it faces, from
// which second it plays (below 0 from its start), the controller it plays from (none: the rig's own), the clip planes
// (below 0: the camera's), and the main camera's own turn under the rig, if the shot gives one.
struct CameraShot {
    ECameraReq kind = ECameraReq::Invalid;
    Vector3 position{0};
    Quaternion rotation = NoRotation;
    float startTime = -1;
    Asset<AnimatorController> controller;
    float nearClip = -1;
    float farClip = -1;
    std::optional<Vector3> mainCameraRotation;
};

// Where a camera stands, and its angles in degrees: the command phase's fixed camera.
struct CameraPose {
    Vector3 position{0};
    Vector3 eulerDegrees{0};
};

// What a cutscene films with: a special move's scene's own camera (`own`), when it brings one, in the main camera's
// place; else the battle's main camera, hung under the scene's camera animation (`under`) and handed the children of
// the scene's camera instance (`instance`).
struct CutsceneFilming {
    Ref<Camera> own;
    Ref<Transform> under;
    Ref<Transform> instance;
};

// What a cutscene that held the camera leaves it to run before its next shot, with the work the cutscene played in: it
// puts back what the cutscene took of the stage. The camera then takes itself back and lets the cutscene go.
using CameraRestore = void (*)(BattleFCMDWork& held);

// A shake of the battle camera, its strength across and up, how often it turns and how far that wanders.
struct CameraShake {
    float seconds = 0;
    float strengthXZ = 0;
    float strengthY = 0;
    int vibrato = 0;
    float randomness = 0;
};

} // namespace VQX::Battle
