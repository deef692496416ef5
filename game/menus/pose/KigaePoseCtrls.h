#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/avatar/AvatarLipsynch.h"
#include "game/menus/dressup/KigaeModelCtrlBase.h"
#include "game/menus/dressup/KigaeMotionCtrlBase.h"
#include "game/menus/dressup/KigaeMotionTable.h"

#include <functional>
#include <string>
#include <vector>

namespace VQX {
class AvatarOutlineConfig;
class AvatarRenderConfig;
struct PostBuildCbParam;
} // namespace VQX

namespace VQX::Menu {

class KigaePoseCameraCtrl;
class SetMaterialProperty;

// The pose slot's animation: one pose in both the idle and the action slot of an override of the slot's controller.
// It watches "idl" and "action", and can be stopped and scrubbed frame by frame.
class KigaePoseMotionCtrl : public KigaeMotionCtrlBase {
public:
    enum class MotionState { idl, action, Num };

    static constexpr std::string_view actionStateName = "action";
    static constexpr float DefMotionStartTime = 0.3f;
    static constexpr float DefMotionEndTime = 0.8f;
    // Clips carry no frame rate of their own: they are keyed at this one.
    static constexpr float ClipFrameRate = 30;

    void SetMotionClip(Asset<AnimatorController> inAnimCtrl, Ref<Animator> inAnim,
                       const KigaeMotionDetail& inMotionIdle);
    void StartMotion(const KigaeMotionDetail& inMotion);
    float NormalizedTime() const { return anmStateInfo.normalizedTime; }
    // Jumps to the first frame boundary at or after the value.
    void NormalizedTime(float value);
    void SetFrame(int inFrame);
    std::string MotionName() const;
    // The first frame boundary at or after `value`, for a clip of that many seconds.
    static float FrameBoundary(float value, float clipLength);

    std::function<void()> callBackMotionEnd;

protected:
    void OnUpdate() override;
    int StateValueOf(const AnimatorStateInfo& state) const override;
    void OnMotionEnd() override;

private:
    float PlayingClipLength();
    void PlayAction(float normalizedTime);

    AnimatorStateInfo anmStateInfo;
};

// The pose slot's character: built through the avatar builder (with the slot's weapon) under the slot's "root",
// aimed once at the slot's target, and given a material field of view by its distance from the pose camera.
class KigaePoseModelCtrl : public KigaeModelCtrlBase {
public:
    static constexpr float NeckCap = 12;
    static constexpr float HeadCap = 15;

    void ListFields(Fields& fields) override;

    Ref<KigaePoseMotionCtrl> MotionCtrl() const { return motionCtrl; }
    Ref<GameObject> UnitGO() const { return unitGO; }
    Ref<GameObject> HeadGO() const { return headGO; }
    Ref<GameObject> ModelGO() const { return modelGO; }
    float CamFov() const { return camFov; }
    bool IsEye() const { return isEye; }

    Task LoadModel(std::string unitCode, std::string cstCode, std::string acsCode0, std::string acsCode1,
                   std::string acsCode2, std::string wpnCode);
    void SetLook();
    void SetEyeTarget(Ref<GameObject> inObj, const std::string& inNodeName);
    void CalcNeck(bool isForced);
    void CalcEye(bool isForced);
    void SetArmFlg(bool inFlg) { armSet = inFlg; }
    void ResetNodeRot();

    // The material field of view at a horizontal camera distance.
    float FieldViewAt(float horizontalDistance) const;
    // The neck's (cap 12) or head's (cap 15) wanted X angle held against the animated one: only angles in (0, 180).
    static float CapAngle(float wanted, float animated, float cap);
    // 1 for a target in the chest's facing, 0 straight behind, (c + 1) / 2 between.
    static float FacingWeight(float dot);

    Ref<KigaePoseCameraCtrl> cameraCtrl;
    float CamDisMin = 2;
    float CamDisMax = 5;
    float CamFovMin = 20;
    float CamFovMax = 30;
    bool armSet = false;
    Ref<GameObject> targetGO;
    std::string targetNodeName;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void PauseMotion(bool pause) override;
    void SetUpModel(const PostBuildCbParam& param) override;

private:
    void Wake();
    Task StartPreview();
    void FindNodes(const Ref<GameObject>& model);
    void SetEyeNode();
    void SetUpBreasts(const Ref<GameObject>& model, float shake);
    Quaternion AimedRotation(const Ref<Transform>& node, Vector3 forward, Quaternion motion, Vector3 dir,
                             float cap) const;

    bool isEye = true;
    Ref<Transform> objRoot;
    Ref<GameObject> headGO;
    Ref<GameObject> modelGO;
    Ref<GameObject> topGO;
    Ref<KigaePoseMotionCtrl> motionCtrl;
    float camFov = 0;
    float camDis2 = 0;
    Ref<Transform> chestNode;
    Quaternion neckRotBase = NoRotation;
    Quaternion headRotBase = NoRotation;
    Vector3 neckForward{0, 0, 1};
    Vector3 headForward{0, 0, 1};
    Quaternion neckRotateMotion = NoRotation;
    Quaternion headRotateMotion = NoRotation;
    Quaternion neckRotate = NoRotation;
    Quaternion headRotate = NoRotation;
    Quaternion neckRotateTmp = NoRotation;
    Quaternion headRotateTmp = NoRotation;
};

} // namespace VQX::Menu
