#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class EventSystem;
class RectTransform;
class Slider;
class Toggle;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Dbg {

// A developer's free camera for any test scene, with its panel below it ("Canvas/Panel"). Free mode: one finger turns
// the shown camera, two moving together move it, pinching moves it along its view. Orbit mode (a target found by the
// search button): one finger circles the target, two move the circled point, pinching changes the distance.
class ViewerCameraCtrl : public Component {
public:
    static constexpr float panelHeight = 750;
    static constexpr float hideHeight = 70;
    static constexpr float SpeedMin = 0.05f;
    static constexpr float SpeedMax = 10;
    static constexpr float ReferenceHeight = 790;
    static constexpr float ViewerDragThreshold = 30;
    static constexpr float ElevationLimit = 80;
    static constexpr float SpinDisMin = 1;
    static constexpr float SpinDisMax = 10;

    struct CameraInfo {
        Ref<Camera> cam;
        Vector3 basePos{0};
        Quaternion baseRot = NoRotation;
    };

    struct touchInfo {
        touchInfo(int fingerId, Vector3 position) : id(fingerId), pos(position), oldPos(position) {}
        void SetPos(Vector3 position)
        {
            oldPos = pos;
            pos = position;
        }
        Vector3 Diff() const { return pos - oldPos; }

        int id;
        Vector3 pos;
        Vector3 oldPos;
    };

    void ListFields(Fields& fields) override;

    void SetEnable(bool flg) { isEnable = flg; }
    void SetShow(bool flg);
    void OnTglEnable(bool flg) { isEnable = flg; }
    void OnTglTimeStop(bool flg);
    void OnTglPitch(bool flg);
    void OnTglYaw(bool flg);
    void OnTglMoveX(bool flg);
    void OnTglMoveY(bool flg);
    void OnSliderSpeed();
    void OnBtnSpeedReset();
    void OnBtnShow() { SetShow(!isShow); }
    void OnBtnReset();
    void OnBtnSeach();
    void OnBtnDecCamera();
    void OnBtnIncCamera();
    void OnEventHover() { onHover = true; }

    // The steering, by itself.
    void Rot(Vector3 rot);
    void Move(Vector3 pos);
    void Zoom(float zoom);
    void InitSpin();
    void SpinRot(Vector3 move);
    void SpinOffset(Vector3 move);
    void SpinZoom(float zoom);
    void UpdateSpin();
    // The fingers of this frame, as the engine reports them.
    void ReadTouches();

    // The read-outs as the panel shows them.
    static std::string FormatPos(Vector3 position);
    static std::string FormatRot(Quaternion rotation);
    static std::string FormatTarget(const Ref<GameObject>& target);
    static std::string FormatSpeed(float value);

    Ref<Camera> Cam() const { return cam; }
    const std::vector<CameraInfo>& CameraInfos() const { return cameraInfos; }
    int CurrentCameraIndex() const { return currentCameraIndex; }
    Ref<GameObject> TargetGO() const { return targetGO; }
    Vector3 SpinPos() const { return spinPos; }
    float SpinDis() const { return spinDis; }

    bool isEnable = true;
    bool isShow = true;
    float speed = 1;
    bool yawReverse = false;
    bool pitchReverse = false;
    bool moveXReverse = false;
    bool moveYReverse = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CollectCamera();
    void SetCamera(int index);
    // A destroyed camera leaves the list before anything indexes it.
    void DropDestroyed();
    void UpdateCameraInfos();
    void InitGUI();
    void BindControls(const Ref<GameObject>& panel);
    void UpdateTextTrans();
    void UpdateTextTarget();
    void UpdateTextSpeed();
    void Steer();
    float Sign(bool reverse) const { return reverse ? -1.0f : 1.0f; }

    Ref<Camera> cam;
    Ref<Transform> camTrans;
    Ref<GameObject> targetGO;
    Ref<RectTransform> baseTrans;
    Ref<ButtonController> btnShow;
    Ref<ButtonController> btnSeach;
    Ref<TextController> textPos;
    Ref<TextController> textRot;
    Ref<TextController> textTarget;
    Ref<TextController> textSpeed;
    Ref<Toggle> tglEnable;
    Ref<Toggle> tglTimeStop;
    Ref<Toggle> tglPitch;
    Ref<Toggle> tglYaw;
    Ref<Toggle> tglMoveX;
    Ref<Toggle> tglMoveY;
    Ref<Slider> sldSpeed;
    int currentCameraIndex = -1;
    std::vector<CameraInfo> cameraInfos;
    std::vector<touchInfo> touchList;
    int singleFuncId = -1;
    Ref<EventSystem> evSys;
    float oldEvSysDragThreshold = 0;
    bool onHover = false;
    bool hasStoppedTime = false;
    float oldTimeScale = 1;
    Vector3 spinOffsetPos{0};
    float spinDis = 10;
    Vector3 spinPos{0};
};

} // namespace VQX::Dbg
