#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleCameraShot.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class Camera;
} // namespace Engine

namespace VQX::Battle {

class BattleFCMDWork;

// One camera-animation rig: a base object, and under it the animator that carries the main camera while it holds it.
class CameraAnimSet {
public:
    // Plays the state from `startTime` seconds, or resumes it when the rig is paused on it.
    void Play(const Ref<Camera>& camera, const Asset<AnimatorController>& animCtrl, int hash, float startTime);
    void Pause(bool isOn);
    // The field of view that the animation carries in the animator object's scale z, unless the camera is kept under
    // the cutscene return root.
    void LateUpdate(const Ref<Camera>& camera, const Ref<GameObject>& cutsceneReturnRoot);

    Ref<Transform> cameraBaseTr;
    Ref<Animator> cameraAnimator;
    int currentAnimHash = 0;
    Vector3 basePos{0};
    bool isPause = false;
};

// The battle's main camera. It is never moved directly: it hangs under one of four rigs, and every move is a request
// to play an animator state on one of them. Between actions it idles through randomly chosen base animations.
class BattleCameraCtrl {
public:
    // The rigs (flow/BattleCameraShot.h).
    using AnimSetType = ECameraRig;

    // The kinds of animation a request names (flow/BattleCameraShot.h).
    using ReqType = ECameraReq;

    // Called with the rig about to play, before every request.
    using FuncPrePlayCamera = void (*)(CameraAnimSet* nextSet);

    static constexpr int AnimSetCount = 4;
    static constexpr int HashCount = static_cast<int>(ReqType::Count);
    static constexpr Vector3 eulerAnglesFlipYAxis{0, 180, 0};
    // A base rig always faces along the battle line.
    static constexpr Vector3 BaseRigEulerAngles{0, -90, 0};
    // "fix" carries no clip: its field of view is this.
    static constexpr float FixFieldOfView = 40;

    // The state hashes by request kind.
    static const std::array<int, HashCount>& animHashTable();
    static const char* const RigSuffixes[AnimSetCount];

    BattleCameraCtrl();

    // Makes the four rigs under `parent` and selects SysBse; a cutscene's camera is kept under `cutsceneReturnRoot`
    // while the cutscene holds the camera.
    void Init(const Ref<Transform>& parent, const Ref<GameObject>& cutsceneReturnRoot);
    void SetupCameraInstance(const Ref<Camera>& camera);

    void RequestAnim(ReqType kind, Vector3 baseTranslation, Quaternion baseRotation, float startTime,
                     const Asset<AnimatorController>& animCtrl, float nearClip, float farClip,
                     const Vector3* mainCameraRotation = nullptr);
    void RequestAnimByHash(int hash, Vector3 baseTranslation, Quaternion baseRotation, float startTime,
                           const Asset<AnimatorController>& animCtrl, float nearClip, float farClip,
                           const Vector3* mainCameraRotation = nullptr);

    const Ref<Camera>& CameraMain() const { return cameraMain; }
    CameraAnimSet* CurrentAnimSet();
    Ref<Animator> CurrentAnimator();
    int CurrentAnimHash();
    CameraAnimSet* GetAnimSet(AnimSetType type);
    AnimSetType CurAnimSetType() const { return curAnimSetType; }
    // The battle controller's system camera controller.
    Asset<AnimatorController> GetSysAnimatorController() const;
    void SetSysAnimatorController(Asset<AnimatorController> controller) { camSysAnimatorController = controller; }

    // Which of the four base animations the system camera set has; at least two stay eligible.
    void SetSysCameraFlags(const std::array<bool, 4>& isValidBase);
    bool IsBaseFlag(int baseIndex) const { return animHashTableFlags.at(baseIndex); }

    bool IsPlayBase();
    static bool IsBaseAnimHash(int hash);
    static ReqType GetAnimReqByAnimHash(int hash);
    static AnimSetType GetAnimSetType(int hash);
    void PauseIfSysBseAnim();
    void Shake(float duration, float strength_xz, float strength_y, int vibrato, float randomness);
    void PortChildObjectFrom(const Ref<Transform>& transform);
    // The camera a cutscene films with: the scene's own, the main camera switched off meanwhile; else the main camera,
    // handed the children of the scene's camera instance and hung under its camera animation (none without one).
    Ref<Camera> CameraForCutscene(const CutsceneFilming& filming);

    void RegisterPrePlayCamera(FuncPrePlayCamera fn);
    void UnregisterPrePlayCamera(FuncPrePlayCamera fn);
    bool ExistPrePlayCamera(FuncPrePlayCamera fn) const;

    // A cutscene that has ended holds the camera, its filming camera kept under the cutscene's return root, until the
    // next request restores the battle through `restore` with the work it played in and takes the camera back: the
    // rig about to play runs again, and the main camera hangs under it or, where the scene filmed with its own, comes
    // back on as that one goes. Meanwhile the idle camera does not run, and the base does not count as playing.
    void HoldForCutscene(std::shared_ptr<BattleFCMDWork> work, Ref<Camera> filming, CameraRestore restore);
    // A retry lets the cutscene go without its restore.
    void ForgetCutscene() { holdingCutscene = {}; }
    // The work of the cutscene that holds the camera; none when none does.
    const std::shared_ptr<BattleFCMDWork>& LastPlayCutsceneFCMD() const { return holdingCutscene.work; }
    bool IsHeldForCutscene() const { return holdingCutscene.work != nullptr; }

    // From the battle controller's frame step and its late step.
    void Update();
    void LateUpdate();

    float defaultNearClipPlane = -1;
    float defaultFarClipPlane = -1;

private:
    int GetRandomBaseAnimHashValue() const;
    void NewCameraSet(CameraAnimSet& set, const char* suffix, const Ref<Transform>& parent);
    void PlaceRig(CameraAnimSet& rig, int hash, Vector3 baseTranslation, Quaternion baseRotation,
                  const Vector3* mainCameraRotation);
    Asset<AnimatorController> ControllerFor(int hash, const Asset<AnimatorController>& animCtrl) const;
    void HoldFixedCamera(CameraAnimSet& rig, int hash);
    void ApplyClipPlanes(float nearClip, float farClip);
    void RestoreFromCutscene(CameraAnimSet& nextRig);

    AnimSetType curAnimSetType = AnimSetType::Invalid;
    std::array<CameraAnimSet, AnimSetCount> cameraAnimSets;
    Ref<Camera> cameraMain;
    Ref<GameObject> cutsceneReturnRoot;
    std::array<bool, HashCount> animHashTableFlags;
    std::vector<FuncPrePlayCamera> fnPrePlayCameraList;
    struct HeldCutscene {
        std::shared_ptr<BattleFCMDWork> work;
        Ref<Camera> filming;
        CameraRestore restore = nullptr;
    };
    HeldCutscene holdingCutscene;
    Asset<AnimatorController> camSysAnimatorController;
};

} // namespace VQX::Battle
