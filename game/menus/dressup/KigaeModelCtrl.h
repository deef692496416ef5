#pragma once

#include "game/menus/dressup/KigaeModelCtrlBase.h"

#include <functional>
#include <string>
#include <vector>

namespace VQX::Menu {

class KigaeCameraCtrl;
class KigaeMotionCtrl;
class MenuKigaeCurtain;

// The one character of the dress-up stage: builds her in her costume and accessories, swaps her behind the curtain
// when the costume changes, and after animation keeps her eyes, neck and head turned to the camera and her upper arms
// lowered by the costume's angle. Both effects fade while an action motion plays.
class KigaeModelCtrl : public KigaeModelCtrlBase {
public:
    static constexpr std::string_view SE_BankName = "SE_CHANGE_CLOTH";

    using CallBackModelChange = std::function<Task()>;

    void ListFields(Fields& fields) override;

    Ref<KigaeMotionCtrl> MotionCtrl() const { return motionCtrl; }
    bool IsChange() const { return isChange; }

    Task LoadModel(std::string unitCode, std::string cstCode, std::string motionCode, std::string acsCode0,
                   std::string acsCode1, std::string acsCode2);
    Task ChangeModel(std::string unitCode, std::string cstCode, std::string motionCode, int afterIdx,
                     std::string acs01Code, std::string acs02Code, std::string acs03Code,
                     CallBackModelChange cbModelChange);
    void SetEyeFlg(bool isFlg);
    void SetArmFlg(bool inFlg);

    // The angle arithmetic of the look-at, by itself.
    // Per component along the shorter arc.
    static Vector3 LeapRot(Vector3 from, Vector3 to, float t);
    // 1 when the camera faces her, 0 when it looks at her back.
    static float FacingWeight(float forwardDot);
    static Vector3 NeckOffset(float yaw, float facing);
    static Vector3 HeadOffset(float pitch, float facing);

    Ref<Transform> objRoot;
    Ref<GameObject> DelTempAvtarGO;
    bool isAdjust = true;
    bool isEye = true;
    // The screen's InitModelPosition, run during a change once the new model stands.
    std::function<void()> initModelPosition;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void PauseMotion(bool pause) override;
    void SetUpModel(const PostBuildCbParam& param) override;

private:
    void Wake();
    Task RegisterSounds();
    void FreeModel();
    void SetUpBreasts(const Ref<GameObject>& model, float shake);
    void SetEyeNode(const Ref<GameObject>& model);
    void SetArmNode(const Ref<GameObject>& model, int inRot);
    void UpdateEye();
    void UpdateNeck();
    void UpdateEyeNode();
    void UpdateArm();
    void motionStartCallBack(int idx);
    void motionIdlStartAfterCallBack();
    void motionIdlVargeCallBack();

    Ref<MenuKigaeCurtain> curtain;
    Ref<KigaeMotionCtrl> motionCtrl;
    Ref<KigaeCameraCtrl> cameraCtrl;
    bool isChange = false;
    float armSet = 1;
    float armTime = 0;
    float eyeTime = 0;
    float eyeSet = 1;
    Ref<GameObject> targetGO;
    Vector3 neckRot{0};
    Vector3 headRot{0};
    Vector3 neckRotTmp{0};
    Vector3 headRotTmp{0};
};

} // namespace VQX::Menu
