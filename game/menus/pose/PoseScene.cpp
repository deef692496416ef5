/*
 * Fills the slots of a pose scene with characters, poses them, then fits the props and look-at
 * joints to the finished bodies. The scene top gathers its slots, props and joints on creation. A
 * load takes the slots one at a time: each turns a dress-up record or plain numbers into model
 * codes, waits for its model controller to build them and hands the new animator to its motion
 * controller. Props and joints must come last, because a prop looks for its node by name at that
 * moment. Without the game's hub object, the preview characters in the scene are posed instead.
 */
#include "game/menus/pose/PoseScene.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarEditorWork.h"
#include "game/avatar/SceneHelpers.h"
#include "game/avatar/SpringBone.h"
#include "game/core/run/Hosting.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Costume.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeData.h"
#include "game/menus/dressup/KigaeModelInfo.h"
#include "game/menus/dressup/KigaeMotionTable.h"
#include "game/menus/pose/KigaePoseCtrls.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr std::string_view SlotsPath = "Root/CharRoot";
constexpr std::string_view AttachPath = "Attach";
constexpr std::string_view BundleWord = "psm";
constexpr std::string_view BundlePrefix = "menu/pose/psm";
constexpr std::size_t IdPrefixLength = 5; // "OVRA_"

template <class T>
Ref<T> GetOrAdd(const Ref<GameObject>& object)
{
    // A component already on the object is kept with the field values the scene gave it; a second
    // one would start from defaults.
    Ref<T> component = object->GetComponent<T>();
    return component ? component : object->AddComponent<T>();
}

std::string NumberedCode(std::string_view prefix, int number)
{
    // Pads to four digits, so 12 gives "CST_0012"; a number above 9999 is written in full and
    // makes a longer code.
    return fmt::format("{}{:04}", prefix, number);
}

// The four digits of "OVRA_0012".
std::string NumberOf(const std::string& ovraId)
{
    // The length test also keeps substr from throwing on an id shorter than the prefix; the number
    // is then empty.
    return ovraId.size() > IdPrefixLength ? ovraId.substr(IdPrefixLength) : std::string{};
}

std::string AccessoryModel(const std::string& acsId)
{
    if (acsId.empty())
        return {};
    const auto row = GameManager::GetMasterData_Accessory(acsId);
    return row ? std::string(row->ModelMasterID()) : std::string{};
}

Ref<Animator> FirstAnimator(const Ref<GameObject>& object)
{
    if (!object)
        return {};
    const std::vector<Ref<Animator>> animators = object->GetComponentsInChildren<Animator>(Inactive::Include);
    return animators.empty() ? Ref<Animator>{} : animators.front();
}

} // namespace

VQX_COMPONENT(PoseSceneAttachObj, "VQX.Menu.PoseSceneAttachObj");
VQX_COMPONENT(PoseSceneCharObj, "VQX.Menu.PoseSceneCharObj");
VQX_COMPONENT(PoseSceneData, "VQX.Menu.PoseSceneData");

// Prop

void PoseSceneAttachObj::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, objTarget, nodeName);
}

void PoseSceneAttachObj::SetParent()
{
    if (!objTarget || nodeName.empty())
        return;
    // The node is sought at the time of the call, so the target's character has to stand by then.
    // If it isn't found, the prop keeps its present parent and place.
    const Ref<GameObject> node = objTarget->FindDeep(nodeName, Inactive::Skip);
    if (!node)
        return;
    GetGameObject()->SetParent(node, Placement::World);
    GetTransform()->SetLocalPosition(Vector3{0});
    GetTransform()->SetLocalRotation(NoRotation);
}

// Slot

void PoseSceneCharObj::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, animCtrl, animBody, animFace, weaponId, isNoAdjustTransform, noneSpringBoneList);
}

void PoseSceneCharObj::OnCreate()
{
    topGO = GetGameObject();
    motionCtrl = GetOrAdd<KigaePoseMotionCtrl>(topGO);
    modelCtrl = GetOrAdd<KigaePoseModelCtrl>(topGO);
}

// A worn costume without a master row is her uniform, as the builder names it.
PoseSceneCharObj::Codes PoseSceneCharObj::CodesOf(const KigaeData::CharDetails& details)
{
    Codes codes{.unit = details.charId};
    // Only the first entry of the list counts as worn. With no entry, "OVRA_0012" gets "CST_0012"
    // and three empty accessory codes; with an entry whose costume has no row, the accessories are
    // still taken from it.
    const KigaeData::CostumeInfo* worn = details.costumeList.empty() ? nullptr : &details.costumeList.front();
    const auto costume = worn ? GameManager::GetMasterData_Costume(worn->cstId) : nullptr;
    codes.costume = costume ? std::string(costume->ModelMasterID()) : "CST_" + NumberOf(details.charId);
    if (worn)
        codes.accessories = {AccessoryModel(worn->acsId00), AccessoryModel(worn->acsId01),
                             AccessoryModel(worn->acsId02)};
    return codes;
}

PoseSceneCharObj::Codes PoseSceneCharObj::CodesOf(const std::string& ovraId, int cosId, int acs0, int acs1, int acs2)
{
    // Zero is a real number here and gives "ACS_0000"; only negative numbers mean none.
    const auto accessory = [](int id) { return id >= 0 ? NumberedCode("ACS_", id) : std::string{}; };
    return {.unit = ovraId,
            .costume = cosId >= 0 ? NumberedCode("CST_", cosId) : "CST_" + NumberOf(ovraId),
            .accessories = {accessory(acs0), accessory(acs1), accessory(acs2)}};
}

Task PoseSceneCharObj::LoadModel(std::shared_ptr<KigaeData::CharDetails> inCharDetails)
{
    if (!inCharDetails)
        co_return;
    // Stored before the build, since BuildAndPose reads it afterwards to label the finished model.
    charDetails = inCharDetails;
    co_await BuildAndPose(CodesOf(*inCharDetails));
}

Task PoseSceneCharObj::_LoadModel(std::string inOvraId, int inCosId, int inAcs0, int inAcs1, int inAcs2)
{
    // Cleared so that BuildAndPose doesn't label this model with the record of the character
    // loaded before.
    charDetails = nullptr;
    co_await BuildAndPose(CodesOf(inOvraId, inCosId, inAcs0, inAcs1, inAcs2));
}

Task PoseSceneCharObj::BuildAndPose(Codes codes)
{
    if (!modelCtrl)
        co_return;
    co_await modelCtrl->LoadModel(codes.unit, codes.costume, codes.accessories[0], codes.accessories[1],
                                  codes.accessories[2], weaponId);
    const Ref<GameObject> unit = modelCtrl->UnitGO();
    if (!unit)
        co_return;
    // The animator belongs to the unit just built, so this can't move ahead of the awaited load.
    if (motionCtrl)
        motionCtrl->SetMotionClip(animCtrl, FirstAnimator(unit), {.bodyAnimClip = animBody, .faceAnimClip = animFace});
    SetNoneSpringBone(unit);
    // The unit may already carry this component, so the details are either overwritten or reset,
    // never left as they were.
    const Ref<KigaeModelInfo> info = GetOrAdd<KigaeModelInfo>(unit);
    if (charDetails)
        info->charDetails = *charDetails;
    else
        info->charDetails.reset();
    if (isNoAdjustTransform && modelCtrl->ModelGO())
        modelCtrl->ModelGO()->GetTransform()->SetLocalPosition(Vector3{0});
}

void PoseSceneCharObj::SetNoneSpringBone(const Ref<GameObject>& inObj)
{
    if (!inObj)
        return;
    for (const std::string& name : noneSpringBoneList) {
        if (name.empty())
            continue;
        // Inactive nodes are found too. A name that matches nothing is logged and passed over, so
        // the other names still take effect.
        const Ref<GameObject> node = inObj->FindDeep(name, Inactive::Include);
        if (!node) {
            Log::Info("* No Node:{}", name);
            continue;
        }
        for (const Ref<SpringBone>& bone : node->GetComponentsInChildren<SpringBone>())
            bone->SetEnabled(false);
    }
}

// Gives the slot's clips and spring bone settings to a character that the slot didn't build
// itself, such as a preview.
void PoseSceneCharObj::SetMotion(const Ref<GameObject>& inObj)
{
    if (!inObj)
        return;
    if (motionCtrl)
        motionCtrl->SetMotionClip(animCtrl, FirstAnimator(inObj), {.bodyAnimClip = animBody, .faceAnimClip = animFace});
    SetNoneSpringBone(inObj);
}

// Scene

std::string PoseSceneData::GetPoseSceneBundleName(const std::string& inAssetName)
{
    std::string lowered = inAssetName;
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string bundle;
    // "PSM01" becomes "menu/pose/psm01". The scan moves through the lowered name and not through
    // the result, so the "psm" inside the inserted path is not replaced again.
    for (std::size_t at = 0; at < lowered.size();) {
        if (lowered.compare(at, BundleWord.size(), BundleWord) == 0) {
            bundle += BundlePrefix;
            at += BundleWord.size();
        } else {
            bundle += lowered[at++];
        }
    }
    return bundle;
}

void PoseSceneData::ListFields(Fields& fields)
{
    SceneNode::ListFields(fields);
    FIELDS(fields, camCtrl);
}

void PoseSceneData::OnCreate()
{
    SceneNode::OnCreate();
    objList.clear();
    // Slots follow the order of the children, and that order decides which entry of Load's list
    // goes into which slot.
    if (const Ref<GameObject> slots = GetGameObject()->Find(SlotsPath)) {
        for (const Ref<GameObject>& slot : slots->Children())
            objList.push_back(GetOrAdd<PoseSceneCharObj>(slot));
    }
    if (const Ref<GameObject> attach = GetGameObject()->Find(AttachPath))
        attachList = attach->GetComponentsInChildren<PoseSceneAttachObj>();
    ikList = GetGameObject()->GetComponentsInChildren<SimpleTargetIK>();
}

void PoseSceneData::OnStart()
{
    SceneNode::OnStart();
    if (GameManager::HubObject()) {
        for (const Ref<AvatarEditorWork>& preview :
             GetGameObject()->GetComponentsInChildren<AvatarEditorWork>(Inactive::Include))
            preview->GetGameObject()->DestroyNow();
        return;
    }
    Start(PosePreviews());
}

// A scene opened by itself poses the preview characters once they stand, which their own builds take a while to do.
Task PoseSceneData::PosePreviews()
{
    // A slot with no preview counts as ready, otherwise a scene with an empty slot would wait for
    // ever.
    co_await WaitUntil([this] {
        return std::ranges::all_of(objList, [](const Ref<PoseSceneCharObj>& slot) {
            return !slot || !slot->TopGO()->GetComponentInChildren<AvatarEditorWork>(Inactive::Include) ||
                   FirstAnimator(slot->TopGO());
        });
    });
    for (const Ref<PoseSceneCharObj>& slot : objList) {
        const Ref<Animator> preview = FirstAnimator(slot->TopGO());
        slot->SetMotion(preview ? preview->GetGameObject() : Ref<GameObject>{});
    }
    AttachProps();
    SetIkJoint();
}

Task PoseSceneData::Load(std::vector<std::shared_ptr<KigaeData::CharDetails>> inDataList)
{
    // The shorter list decides: with four slots and two entries, the last two slots are not
    // touched.
    const std::size_t n = std::min(objList.size(), inDataList.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (objList[i] && inDataList[i])
            co_await objList[i]->LoadModel(inDataList[i]);
    }
    // A second pass, so looks and camera are set only after the last character has been built.
    for (std::size_t i = 0; i < n; ++i) {
        if (!objList[i] || !inDataList[i] || !objList[i]->ModelCtrl())
            continue;
        objList[i]->ModelCtrl()->SetLook();
        objList[i]->ModelCtrl()->cameraCtrl = camCtrl;
    }
    AttachProps();
    SetIkJoint();
}

Task PoseSceneData::_LoadChar(int inIdx, std::string inOvraId, int inCosId, int inAcs0, int inAcs1, int inAcs2)
{
    if (inIdx < 0 || inIdx >= static_cast<int>(objList.size()) || !objList[inIdx])
        co_return;
    const Ref<PoseSceneCharObj> slot = objList[inIdx];
    co_await slot->_LoadModel(inOvraId, inCosId, inAcs0, inAcs1, inAcs2);
    // The slot is tested again because it may have gone while the build was awaited.
    if (slot && slot->ModelCtrl()) {
        slot->ModelCtrl()->SetLook();
        slot->ModelCtrl()->cameraCtrl = camCtrl;
    }
}

void PoseSceneData::AttachProps()
{
    for (const Ref<PoseSceneAttachObj>& prop : attachList) {
        if (prop)
            prop->SetParent();
    }
}

void PoseSceneData::SetIkJoint()
{
    for (const Ref<SimpleTargetIK>& joint : ikList) {
        if (joint)
            joint->SetJoint();
    }
}

} // namespace VQX::Menu
