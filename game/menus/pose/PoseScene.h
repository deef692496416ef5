#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/ui/scenes/SceneNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
} // namespace Engine

namespace VQX {
class SimpleTargetIK;
}

namespace VQX::Menu {

class KigaePoseCameraCtrl;
class KigaePoseModelCtrl;
class KigaePoseMotionCtrl;
namespace KigaeData {
class CharDetails;
}

// A prop of a pose scene, which sticks to a named node of what its target holds once the characters stand.
class PoseSceneAttachObj : public Component {
public:
    void ListFields(Fields& fields) override;
    void SetParent();

    Ref<GameObject> objTarget;
    std::string nodeName;
};

// One character place of a pose scene: what the slot's character is built from, and her pose animation.
class PoseSceneCharObj : public Component {
public:
    void ListFields(Fields& fields) override;

    Ref<GameObject> TopGO() const { return topGO; }
    Ref<KigaePoseMotionCtrl> MotionCtrl() const { return motionCtrl; }
    Ref<KigaePoseModelCtrl> ModelCtrl() const { return modelCtrl; }
    const std::shared_ptr<KigaeData::CharDetails>& CharDetails() const { return charDetails; }

    // From a dress-up record: her worn look, and the slot's weapon.
    Task LoadModel(std::shared_ptr<KigaeData::CharDetails> inCharDetails);
    // From numbers; -1 for her uniform or no accessory.
    Task _LoadModel(std::string inOvraId, int inCosId, int inAcs0, int inAcs1, int inAcs2);
    void SetNoneSpringBone(const Ref<GameObject>& inObj);
    void SetMotion(const Ref<GameObject>& inObj);

    // The model codes of one look, as the builder takes them.
    struct Codes {
        std::string unit;
        std::string costume;
        std::array<std::string, 3> accessories;
    };
    static Codes CodesOf(const KigaeData::CharDetails& details);
    static Codes CodesOf(const std::string& ovraId, int cosId, int acs0, int acs1, int acs2);

    Asset<AnimatorController> animCtrl;
    Asset<AnimationClip> animBody;
    Asset<AnimationClip> animFace;
    std::string weaponId;
    bool isNoAdjustTransform = false;
    std::vector<std::string> noneSpringBoneList;

protected:
    void OnCreate() override;

private:
    Task BuildAndPose(Codes codes);

    Ref<GameObject> topGO;
    Ref<KigaePoseMotionCtrl> motionCtrl;
    Ref<KigaePoseModelCtrl> modelCtrl;
    std::shared_ptr<KigaeData::CharDetails> charDetails;
};

// The top of a pose scene: its slots under "Root/CharRoot", its props under "Attach" and its look-at joints. It
// builds the chosen characters into the slots one after another.
class PoseSceneData : public SceneNode {
public:
    // The scene's name in lower case, every "psm" replaced by "menu/pose/psm".
    static std::string GetPoseSceneBundleName(const std::string& inAssetName);

    void ListFields(Fields& fields) override;

    const std::vector<Ref<PoseSceneCharObj>>& ObjList() const { return objList; }
    // An entry of none leaves its slot empty and unaimed.
    Task Load(std::vector<std::shared_ptr<KigaeData::CharDetails>> inDataList);
    Task _LoadChar(int inIdx, std::string inOvraId, int inCosId, int inAcs0, int inAcs1, int inAcs2);
    void SetIkJoint();

    Ref<KigaePoseCameraCtrl> camCtrl;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task PosePreviews();
    void AttachProps();

    std::vector<Ref<PoseSceneCharObj>> objList;
    std::vector<Ref<PoseSceneAttachObj>> attachList;
    std::vector<Ref<SimpleTargetIK>> ikList;
};

} // namespace VQX::Menu
