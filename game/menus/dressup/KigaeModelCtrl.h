#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/avatar/AvatarLipsynch.h"

#include <functional>
#include <string>
#include <vector>

namespace VQX {
class AvatarOutlineConfig;
class AvatarRenderConfig;
struct PostBuildCbParam;
} // namespace VQX

namespace VQX::Menu {

class KigaeCameraCtrl;
class KigaeMotionCtrl;
class MenuKigaeCurtain;
class SetMaterialProperty;

// The one character of the dress-up stage: builds her in her costume and accessories, swaps her behind the curtain
// when the costume changes, and after animation keeps her eyes, neck and head turned to the camera and her upper arms
// lowered by the costume's angle. Both effects fade while an action motion plays.
class KigaeModelCtrl : public Component {
public:
    static constexpr std::string_view SE_BankName = "SE_CHANGE_CLOTH";
    static constexpr float eyeTimeScale = 1.0f;
    static constexpr float eyeStartRate = 0.1f;
    static constexpr float eyeWaitRate = 0.8f;
    static constexpr float neckWaitRate = 0.3f;

    using CallBackModelChange = std::function<Task()>;

    void ListFields(Fields& fields) override;

    Ref<KigaeMotionCtrl> MotionCtrl() const { return motionCtrl; }
    bool IsChange() const { return isChange; }

    Task LoadModel(std::string unitCode, std::string cstCode, std::string motionCode, std::string acsCode0,
                   std::string acsCode1, std::string acsCode2);
    Task ChangeModel(std::string unitCode, std::string cstCode, std::string motionCode, int afterIdx,
                     std::string acs01Code, std::string acs02Code, std::string acs03Code,
                     CallBackModelChange cbModelChange);
    void SetStop(bool inFlg);
    void StartSynch(int inVoiceId, float inLipScale, AvatarLipsynch::LipType inLipType);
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

private:
    void Wake();
    Task RegisterSounds();
    void FreeModel();
    void _PostBuildUnit(const PostBuildCbParam& param);
    void AddChestCollider(const Ref<GameObject>& model);
    void TakeLipsynch(const Ref<GameObject>& model);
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
    Ref<GameObject> unitGO;
    Ref<KigaeCameraCtrl> cameraCtrl;
    Ref<AvatarRenderConfig> renderConfig;
    Ref<AvatarOutlineConfig> outlineConfig;
    std::vector<Ref<SetMaterialProperty>> setMatPropList;
    std::vector<std::string> loadedAssetBundles;
    bool isAwake = false;
    bool isChange = false;
    bool isMotionStop = false;
    Ref<Transform> armLNode;
    Ref<Transform> armRNode;
    int armRot = 0;
    float armSet = 1;
    float armTime = 0;
    Ref<AvatarLipsynch> lipsynch;
    Ref<Transform> eyeNode;
    Ref<Transform> neckNode;
    Ref<Transform> headNode;
    float eyeTime = 0;
    float eyeSet = 1;
    float eyeRate = 0;
    Ref<GameObject> targetGO;
    Vector3 eyeTargetPos{0};
    Vector3 eyeRotTmp{0};
    Vector3 eyeRotBase{0};
    Vector3 neckRot{0};
    Vector3 headRot{0};
    Vector3 neckRotTmp{0};
    Vector3 headRotTmp{0};
};

} // namespace VQX::Menu
