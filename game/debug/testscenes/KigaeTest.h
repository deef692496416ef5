#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
class Camera;
class LineRenderer;
class Material;
} // namespace Engine

namespace Engine {
struct Touch;
}

namespace VQX {
class ComboBox;
}

namespace VQX::Dbg {
class DebugGui;
}

// The dress-up stage's test components: a camera that follows the character, the gestures it reads, a motion panel,
// the animator's own look-at and a marker of a point in space.
namespace VQX::KigaeTest {

// The touch gestures of the test scene: the shared recogniser's bookkeeping, without double taps or cancelling.
class MultiTapTest : public Component {
public:
    enum class Phase { None, Begin, Touch, End };
    using Callback = std::function<void(Vector3)>;

    struct touchInfo {
        touchInfo(int fingerId, Vector3 position)
            : id(fingerId), pos(position), startPos(position), oldPos(position), phase(Phase::Begin)
        {}
        void SetPos(Vector3 position)
        {
            oldPos = pos;
            pos = position;
        }
        void SetPhase(Phase value) { phase = value; }
        Vector3 Diff() const { return pos - oldPos; }

        int id;
        Vector3 pos;
        Vector3 startPos;
        Vector3 oldPos;
        Phase phase;
    };

    bool IsEnable() const { return isEnable; }
    void IsEnable(bool value) { isEnable = value; }
    void Init();
    bool IsGetInput() const;
    Vector3 GetTap() const;
    Vector3 GetTapDown() const;
    Vector3 GetTapUp() const;
    Vector3 GetTapPos() const;
    Vector3 GetSwipe() const;
    Vector3 GetFlick() const;
    Vector3 GetSwipe2() const;
    float GetPinch() const;
    // One frame of fingers, as the engine reports them.
    void Follow(std::span<const Touch> touches);
    int SingleFuncId() const { return singleFuncId; }
    const std::vector<touchInfo>& TouchList() const { return touchList; }

    bool isEnable = true;
    float pinch = 0;
    Callback CallBackTap;
    Callback CallBackTapDown;
    Callback CallBackAllTapDown;
    Callback CallBackSwipe;
    Callback CallBackSwipe2;
    Callback CallBackFlick;
    std::function<void(float)> CallBackPinch;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    const touchInfo* Single() const;
    void Report();

    std::vector<touchInfo> touchList;
    int singleFuncId = -1;
    bool oldTouchEnabled = false;
};

// Turns a rig's animated camera into the camera it drives: the field of view from the z scale of its object, which
// the rig's clips key. The dress-up camera test switches it off to place the camera itself.
class RigCameraConverter : public Component {
public:
    void ListFields(Fields& fields) override;

    Ref<Camera> targetCamera;

protected:
    void OnLateUpdate() override;
};

// The dress-up camera, for the test scene: it follows the character, turns her, tilts, zooms by distance and moves the
// view point up and down, without limits.
class KigaeCameraCtrlTest : public Component {
public:
    static constexpr float InitFieldOfView = 60;
    static constexpr float NearClip = 0.1f;

    void ListFields(Fields& fields) override;

    Ref<Camera> Init();
    void SetTarget(Ref<Camera> inCam, Ref<Transform> inTarget);
    void SetBasePos(Vector3 pos, Quaternion rot);
    void Reset();
    void CalCamera();
    void TargetRot(float add);
    void CameraMove(Vector3 add);
    void CameraRot(float add);
    void CameraZoom(float add);
    static Vector3 ZoomScalePos(Vector3 pos, float zoom);
    Ref<Animator> CameraAnimator() const { return cameraAnimator; }
    Ref<MultiTapTest> MultiTap() const { return multiTap; }

    Ref<Camera> cam;
    Ref<Transform> target;
    bool isInputSimple = true;
    Vector3 pos_xy{0};
    float rot = 0;
    float zoom = 1.5f;
    Vector3 posAreaTopLeft{-1, 2.2f, 0};
    Vector3 posAreaBottomRight{1, 0, 0};
    float rotMin = -10;
    float rotMax = 60;
    float zoomMin = 0.6f;
    float zoomMax = 3;
    float moveScale = 0.01f;
    float rotScale = 0.2f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ReadGestures();

    Ref<MultiTapTest> multiTap;
    Ref<Transform> trans;
    Ref<GameObject> cameraBaseGO;
    Ref<GameObject> cameraAnimGO;
    Ref<GameObject> cameraMainGO;
    Ref<Animator> cameraAnimator;
    Ref<RigCameraConverter> rigCamConv;
    float baseZoom = 0;
    Vector3 baseOffsetPos{0};
};

// The line marker of a point: three lines along its own axes, red, green and blue.
class DebugObjectMarker : public Component {
public:
    void ListFields(Fields& fields) override;

    bool Enable() const { return _enable; }
    void Enable(bool value);

    float lineWidth = 0.01f;
    float lineLength = 1;
    Asset<Material> lineMaterial;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<LineRenderer> MakeLine(const std::string& name, Color color);

    Ref<LineRenderer> _lineX;
    Ref<LineRenderer> _lineY;
    Ref<LineRenderer> _lineZ;
    bool _enable = true;
};

// The motion panel of the test scene: swaps the character's two clip slots keeping every layer's time, and draws its
// buttons through the debug interface.
class KigaeMotionTest : public Component {
public:
    void ListFields(Fields& fields) override;

    void AnmDataSet();
    void ChangeClip(Asset<AnimationClip> clip, Asset<AnimationClip> clip_brend);
    void PlayMotion(const std::string& clipName);
    void PlayMotionPath(const std::string& pathName);
    // One frame of the button panel.
    void DrawPanel(Dbg::DebugGui& gui, int screenWidth, int screenHeight);

    bool showGUI = false;
    int fontSize = 30;
    int btnVNum = 6;
    int btnW = 150;
    Ref<DebugObjectMarker> objMarker;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void WatchComboBox();

    Ref<Animator> anm;
    Asset<AnimatorController> overrideController;
    Ref<KigaeCameraCtrlTest> camCtrl;
    Ref<ComboBox> comboBox;
    bool isBoxOpen = false;
    Ref<GameObject> boxOverlayGO;
    Ref<Dbg::DebugGui> gui;
    bool hasChangedTime = false;
    float oldTimeScale = 1;
};

// The animator's own look-at toward a target, with fixed weights.
class IKLookTargetTest : public Component, public AnimatorIKReceiver {
public:
    void ListFields(Fields& fields) override;
    void OnAnimatorIK(Animator& animator) override;

    bool IKActive = true;
    Ref<Transform> transTarget;
    float waight = 0.5f;
    float bodyWaight = 0.2f;
    float headWaight = 0.5f;
    float eyeWaight = 0.8f;
    float clampWaight = 1.0f;
};

} // namespace VQX::KigaeTest
