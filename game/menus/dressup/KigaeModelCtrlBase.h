#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/AvatarLipsynch.h"

#include <string>
#include <vector>

namespace VQX {
class AvatarOutlineConfig;
class AvatarRenderConfig;
class SpringManager;
struct PostBuildCbParam;
} // namespace VQX

namespace VQX::Menu {

class SetMaterialProperty;

// What the dress-up and the pose characters have in common: she is built through the avatar builder under a holder
// object, then made something a tap can hit, given her lip sync and springs on her breasts; her voice moves her lips,
// her motion can be stopped, and her eyes turn within their limits.
class KigaeModelCtrlBase : public Component {
public:
    static constexpr float eyeTimeScale = 1.0f;
    static constexpr float eyeStartRate = 0.1f;
    static constexpr float eyeWaitRate = 0.8f;
    static constexpr float neckWaitRate = 0.3f;

    void SetStop(bool inFlg);
    void StartSynch(int inVoiceId, float inLipScale, AvatarLipsynch::LipType inLipType);

protected:
    // The joints of the game's skeleton that the screens turn.
    static constexpr std::string_view EyeNodeName = "j_eye";
    static constexpr std::string_view NeckNodeName = "j_neck";
    static constexpr std::string_view HeadNodeName = "j_head";
    static constexpr std::string_view ChestNodeName = "j_chest";
    static constexpr std::string_view ArmLNodeName = "j_arm_L";
    static constexpr std::string_view ArmRNodeName = "j_arm_R";

    // Pauses or resumes the screen's motion controller.
    virtual void PauseMotion(bool pause) = 0;
    // Sets up the model that the builder made, once the bundles of the build are let go.
    virtual void SetUpModel(const PostBuildCbParam& param) = 0;

    // Builds her under `unitGO` with the screen's render settings; the bundles that the build loads are kept until
    // it has made her.
    Task BuildUnit(AvatarBuilder::Codes codes, bool noFootOffset);
    void _PostBuildUnit(const PostBuildCbParam& param);
    void AddChestCollider(const Ref<GameObject>& model);
    void TakeLipsynch(const Ref<GameObject>& model);
    // Springs on both breasts, softer as `share` rises to 1.
    static void AddBreastSprings(const Ref<GameObject>& model, float share);
    static Ref<SpringManager> SpringManagerOf(const Ref<GameObject>& model);
    // The joint of that name anywhere below the model, or none.
    static Ref<Transform> NodeOf(const Ref<GameObject>& model, std::string_view name);
    // The eyes' local angles held within what they can turn.
    static Vector3 EyeLimits(Vector3 localAngles);

    bool isAwake = false;
    bool isMotionStop = false;
    Ref<GameObject> unitGO;
    Ref<AvatarRenderConfig> renderConfig;
    Ref<AvatarOutlineConfig> outlineConfig;
    std::vector<Ref<SetMaterialProperty>> setMatPropList;
    std::vector<std::string> loadedAssetBundles;
    Ref<AvatarLipsynch> lipsynch;
    Ref<Transform> eyeNode;
    Ref<Transform> neckNode;
    Ref<Transform> headNode;
    Ref<Transform> armLNode;
    Ref<Transform> armRNode;
    int armRot = 0;
    float eyeRate = 0;
    Vector3 eyeTargetPos{0};
    Vector3 eyeRotTmp{0};
    Vector3 eyeRotBase{0};
};

} // namespace VQX::Menu
